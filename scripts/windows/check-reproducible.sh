#!/usr/bin/env bash
# Builds the programs a second time, from a copy of the source tree in another folder,
# installs them as they ship (install-folder.sh: stripped), and compares every .exe of
# the portable ZIP with them byte for byte: the build and the packaging may leave no
# folder and no time in them. Every .exe shipped is the project's own (the program,
# the command, and any other program it gains); a signed one is compared without its
# signature (osslsigncode remove-signature, then the padding and checksum of signing
# put aside, below).
# Usage: check-reproducible.sh ZIP (the Windows build's portable ZIP; the environment as
# scripts/build-windows.sh sets it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
zip=$(realpath "$1")
started=$SECONDS
copy=$(mktemp -d /tmp/kontrolni-broj-reproducible.XXXXXX)
trap 'rm -rf "$copy"' EXIT

tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xf -
# Its tests are left out: they change nothing in the programs.
(cd "$copy" && cmake --preset windows -DKB_BUILD_TESTS=OFF >/dev/null &&
  cmake --build --preset windows >/dev/null &&
  bash scripts/windows/install-folder.sh build-windows "$copy/install")

# Signing pads the file to a multiple of eight bytes before the signature and sets the
# PE header's checksum; removing the signature leaves both. Of a file signed and
# unsigned again, the padding (zeros) beyond the unsigned build's length goes, and its
# checksum is compared as the unsigned build's (every other byte still must match).
unsign() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
shipped, built = (open(p, "rb").read() for p in sys.argv[1:3])
if len(built) <= len(shipped) <= len(built) + 7 and not shipped[len(built):].strip(b"\0"):
    shipped = bytearray(shipped[:len(built)])
    at = struct.unpack_from("<I", built, 0x3C)[0] + 24 + 64  # OptionalHeader.CheckSum
    shipped[at:at + 4] = built[at:at + 4]
    open(sys.argv[1], "wb").write(shipped)
PY
}

mkdir "$copy/shipped"
unzip -q "$zip" -d "$copy/shipped"
shipped=$(find "$copy/shipped" -mindepth 1 -maxdepth 1 -type d)
different=0 compared=()
while IFS= read -r -d '' exe; do
  name=${exe#"$shipped"/}
  compared+=("$name")
  if osslsigncode extract-signature -in "$exe" -out "$copy/signature" >/dev/null 2>&1; then
    rm -f "$copy/signature"
    osslsigncode remove-signature -in "$exe" -out "$exe.unsigned" >/dev/null
    mv "$exe.unsigned" "$exe"
    unsign "$exe" "$copy/install/$name"
  fi
  if ! cmp -s "$exe" "$copy/install/$name"; then
    echo "FAIL: $name of $(basename "$zip") differs from the same file built and installed again" \
      "in $copy (offset, bytes in octal):" >&2
    cmp -l "$exe" "$copy/install/$name" | head >&2 || true
    different=1
  fi
done < <(find "$shipped" -name '*.exe' -print0 | sort -z)
[ "$different" = 0 ] || exit 1
[ ${#compared[@]} -gt 0 ] || { echo "FAIL: no .exe in $zip" >&2; exit 1; }
echo "Reproducible: ${compared[*]} as shipped are the same bytes as built and installed again" \
  "in another folder ($((SECONDS - started)) s)."
