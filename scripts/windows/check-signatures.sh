#!/usr/bin/env bash
# Verifies the Authenticode signature of every .exe and .dll of a folder and of the
# given packages against the certificates of $KB_SIGN_PFX (and the system's CAs), and
# checks that one changed byte of a signed program fails verification.
# Usage: check-signatures.sh FOLDER PACKAGE.msi...
set -euo pipefail
folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The signing certificate and its chain, as far as the PKCS#12 file holds it.
openssl pkcs12 -in "$KB_SIGN_PFX" -nokeys -passin fd:3 -out "$work/chain.pem" \
  3< <(printf '%s' "$KB_SIGN_PASSWORD")
cat /etc/ssl/certs/ca-certificates.crt >> "$work/chain.pem" 2>/dev/null || true
verify() { osslsigncode verify -CAfile "$work/chain.pem" -in "$1" >"$work/verify.log" 2>&1; }

count=0
while IFS= read -r -d '' file; do
  verify "$file" || fail "$file: $(tail -3 "$work/verify.log")"
  count=$((count + 1))
done < <(find "$folder" -type f \( -name '*.exe' -o -name '*.dll' \) -print0)
for package in "$@"; do
  verify "$package" || fail "$package: $(tail -3 "$work/verify.log")"
  count=$((count + 1))
done

# One byte in the middle of the program (its code), one bit changed.
cp "$folder/KontrolniBroj.exe" "$work/changed.exe"
offset=$(( $(stat -c %s "$work/changed.exe") / 2 ))
byte=$(od -An -tu1 -j "$offset" -N1 "$work/changed.exe" | tr -d ' ')
printf "\\$(printf '%03o' $(( byte ^ 1 )))" |
  dd of="$work/changed.exe" bs=1 seek="$offset" conv=notrunc status=none
if verify "$work/changed.exe"; then
  fail "a copy of KontrolniBroj.exe with byte $offset changed still verifies"
fi
echo "Signatures: $count files verified; a changed byte fails verification."
