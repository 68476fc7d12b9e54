#!/usr/bin/env bash
# Builds the libraries of the command's QR pictures for 64-bit Windows (mingw-w64)
# from Debian's source packages of the host's versions: libqrencode as a DLL (LGPL,
# installed beside the command) and libpng as a static library, on the zlib of
# libz-mingw-w64-dev. Usage: build-qrlibs.sh CACHE_DIR; prints the install prefix on
# its last line. The result is kept in CACHE_DIR and reused while the versions and
# this recipe are the same. Both are built from Debian's source with Debian's patches
# (scripts/windows/debian-source.sh: the build stops otherwise, unless
# KB_ALLOW_UNPATCHED_SOURCE names the package); what was built, with which patches,
# and the licence texts are kept in PREFIX/share/kb-provenance/SOURCE/ for the notices
# and the bill of materials of the Windows packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
qrencode=$(dpkg-query -W -f='${source:Version}' libqrencode-dev)
libpng=$(dpkg-query -W -f='${source:Version}' libpng-dev)
toolchain="$here/../../cmake/mingw-w64.cmake"
recipe=$(cat "$0" <(grep -E '^set\(CMAKE_(SYSTEM_|C_COMPILER|CXX_COMPILER|RC_COMPILER)|KB_MINGW_TRIPLET ' "$toolchain") |
  sha256sum | cut -c1-12)
prefix="$cache/qrlibs-qrencode_${qrencode//[^A-Za-z0-9.]/_}-libpng_${libpng//[^A-Za-z0-9.]/_}-mingw64-$recipe"
if [ -f "$prefix/.kb-complete" ]; then
  echo "$prefix"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
bash "$here/debian-source.sh" qrencode "$qrencode" "$work/qrencode" >&2
bash "$here/debian-source.sh" libpng1.6 "$libpng" "$work/libpng" >&2

# libqrencode alone: no command-line tool, no tests; no link time in the DLL's headers
# (two builds of it are the same bytes).
cmake -S "$work/qrencode" -B "$work/build-qrencode" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON -DWITH_TOOLS=OFF -DWITH_TESTS=OFF >&2
cmake --build "$work/build-qrencode" >&2
cmake --install "$work/build-qrencode" >&2

# libpng, static, on the static zlib (no zlib DLL to ship).
cmake -S "$work/libpng" -B "$work/build-libpng" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >&2
cmake --build "$work/build-libpng" >&2
cmake --install "$work/build-libpng" >&2

# The Debian version built, its patches, debian/copyright, and the upstream licence.
for pair in qrencode:COPYING libpng1.6:LICENSE; do
  source_package=${pair%%:*} dir=${source_package%1.6}
  mkdir -p "$prefix/share/kb-provenance/$source_package"
  cp "$work/$dir/.kb-provenance/"* "$work/$dir/${pair#*:}" "$prefix/share/kb-provenance/$source_package/"
done

touch "$prefix/.kb-complete"
echo "$prefix"
