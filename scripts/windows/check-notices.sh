#!/usr/bin/env bash
# Checks what the IT service answers for from the packages alone: the portable ZIP and
# the MSI hold the same files (the notices among them: THIRD-PARTY.txt, licenses/), the
# bill of materials lists every file of the ZIP with its SHA-256 and nothing the ZIP
# lacks, every component has its licence text (check-bill.py), and the bill is valid
# CycloneDX 1.5 (the schema of the npm package @cyclonedx/cyclonedx-library, checked
# with Debian's python3-jsonschema: scripts/lib/check-cyclonedx.py).
# Usage: check-notices.sh BUILD VERSION (the environment as scripts/build-windows.sh sets it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
name="KontrolniBroj-$2-win64"
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unzip -q "$build/$name-portable.zip" -d "$work/zip"
python3 "$here/check-bill.py" "$build/$name.cdx.json" "$work/zip/$name"
msiextract -C "$work/msi" "$build/$name.msi" >/dev/null
installed=$(find "$work/msi" -name THIRD-PARTY.txt -printf '%h\n')
if [ -z "$installed" ] || ! diff -r "$work/zip/$name" "$installed" >&2; then
  echo "FAIL: the MSI does not install the ZIP's files (the notices among them)" >&2
  exit 1
fi
schema=$(bash "$here/../lib/cyclonedx-schema.sh" "${KB_CACHE:-/var/cache/kontrolni-broj}")
/usr/bin/python3 "$here/../lib/check-cyclonedx.py" "$schema" "$build/$name.cdx.json"
echo "Notices and bill of materials checked in $((SECONDS - started)) s"
