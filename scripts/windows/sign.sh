#!/usr/bin/env bash
# Signs Windows files (.exe, .dll, .msi) in place with Authenticode, using the PKCS#12
# file in $KB_SIGN_PFX and its password in $KB_SIGN_PASSWORD (osslsigncode, SHA-256).
# Usage: sign.sh FILE...
# With KB_SIGN_TIMESTAMP_URL set (an RFC 3161 timestamp server), each signature gets a
# timestamp, so that it stays valid after the certificate expires; the build machine
# reaches none, so it signs without one (the README says how to add it later).
set -euo pipefail
: "${KB_SIGN_PFX:?the PKCS#12 file to sign with}" "${KB_SIGN_PASSWORD?its password}"
for file in "$@"; do
  # The password reaches osslsigncode through a pipe, never its command line.
  osslsigncode sign -pkcs12 "$KB_SIGN_PFX" -readpass <(printf '%s' "$KB_SIGN_PASSWORD") \
    -h sha256 -n "Kontrolni Broj" ${KB_SIGN_TIMESTAMP_URL:+-ts "$KB_SIGN_TIMESTAMP_URL"} \
    -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
done
