#!/usr/bin/env bash
# Builds the programs and the command a second time, from a copy of the source tree in
# another folder, and compares their .exe files with the Windows build's byte for
# byte: the build may leave no folder and no time in them.
# Usage: check-reproducible.sh BUILD (the Windows build, in the source tree's
# build-windows/; the environment as scripts/build-windows.sh sets it)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
started=$SECONDS
copy=$(mktemp -d /tmp/kontrolni-broj-reproducible.XXXXXX)
trap 'rm -rf "$copy"' EXIT

tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xf -
# Its tests are left out: they change nothing in the two programs.
(cd "$copy" && cmake --preset windows -DKB_BUILD_TESTS=OFF >/dev/null &&
 cmake --build --preset windows --target KontrolniBroj KontrolniBrojNalog kontrolni-broj-cli >/dev/null)

different=0
for exe in KontrolniBroj.exe KontrolniBrojNalog.exe cli/kontrolni-broj-cli.exe; do
  if ! cmp -s "$build/$exe" "$copy/build-windows/$exe"; then
    echo "FAIL: $exe differs between $build and $copy/build-windows (offset, bytes in octal):" >&2
    cmp -l "$build/$exe" "$copy/build-windows/$exe" | head >&2 || true
    different=1
  fi
done
[ "$different" = 0 ] || exit 1
echo "Reproducible: KontrolniBroj.exe, KontrolniBrojNalog.exe and kontrolni-broj-cli.exe built again in another folder are the same bytes ($((SECONDS - started)) s)."
