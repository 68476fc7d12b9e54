#!/usr/bin/env bash
# Signs Windows files (.exe, .dll, .msi) in place with Authenticode, using the PKCS#12
# file in $KB_SIGN_PFX and its password in $KB_SIGN_PASSWORD (osslsigncode, SHA-256).
# Usage: sign.sh FILE...
# No timestamp is added here (the build machine reaches no timestamp server): see the
# README for adding one on a networked machine.
set -euo pipefail
: "${KB_SIGN_PFX:?the PKCS#12 file to sign with}" "${KB_SIGN_PASSWORD?its password}"
for file in "$@"; do
  # The password reaches osslsigncode through a pipe, never its command line.
  osslsigncode sign -pkcs12 "$KB_SIGN_PFX" -readpass <(printf '%s' "$KB_SIGN_PASSWORD") \
    -h sha256 -n "Kontrolni Broj" -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
done
