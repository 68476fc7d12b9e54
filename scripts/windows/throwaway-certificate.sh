#!/usr/bin/env bash
# Makes a throwaway self-signed code-signing certificate for the test command's
# signing: throwaway-certificate.sh FILE.pfx, with the password in $KB_SIGN_PASSWORD.
# It lives for a day, is made anew on every run and is never shipped or kept.
set -euo pipefail
pfx=$1
: "${KB_SIGN_PASSWORD?the password to give the PKCS#12 file}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -keyout "$work/key.pem" -out "$work/cert.pem" \
  -subj "/CN=Kontrolni Broj test signing (throwaway)" \
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" 2>/dev/null
mkdir -p "$(dirname "$pfx")"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$pfx" \
  -passout fd:3 3< <(printf '%s' "$KB_SIGN_PASSWORD")
