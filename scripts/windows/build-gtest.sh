#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows (mingw-w64) from Debian's googletest sources.
# Usage: build-gtest.sh CACHE_DIR; prints the install prefix on its last line. The
# result is kept in CACHE_DIR and reused while the sources and this recipe are the same.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
version=$(dpkg-query -W -f='${Version}' googletest)
toolchain="$here/../../cmake/mingw-w64.cmake"
recipe=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
prefix="$cache/googletest-${version//[^A-Za-z0-9.]/_}-mingw64-$recipe"
if [ -f "$prefix/.kb-complete" ]; then
  echo "$prefix"
  exit 0
fi
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
rm -rf "$prefix"
cmake -S /usr/src/googletest -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -Dgtest_disable_pthreads=OFF >&2
cmake --build "$build" >&2
cmake --install "$build" >&2
touch "$prefix/.kb-complete"
echo "$prefix"
