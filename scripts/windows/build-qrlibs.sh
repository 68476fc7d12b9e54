#!/usr/bin/env bash
# Builds the libraries of the QR pictures for 64-bit Windows (mingw-w64) from Debian's
# source packages of the host's versions: libqrencode and libzbar (the reader of the QR
# codes in pictures: its image scanner and QR decoder alone) as DLLs (LGPL, installed
# beside the programs) and, linked in statically, libpng (on the zlib of
# libz-mingw-w64-dev) for the pictures the command writes, and libjpeg-turbo, giflib and
# stb_image (its header, for BMP) for the pictures the codes are read from.
# Usage: build-qrlibs.sh CACHE_DIR; prints the install prefix on its last line, and how
# long each library took on standard error. The result is kept in CACHE_DIR and reused
# while the versions and this recipe (this script, zbar/iconv.h, the compilers) are the
# same. All are built from Debian's source with Debian's patches
# (scripts/windows/debian-source.sh: the build stops otherwise, unless
# KB_ALLOW_UNPATCHED_SOURCE names the package); what was built, with which patches,
# and the licence texts are kept in PREFIX/share/kb-provenance/SOURCE/ for the notices
# and the bill of materials of the Windows packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
qrencode=$(dpkg-query -W -f='${source:Version}' libqrencode-dev)
libpng=$(dpkg-query -W -f='${source:Version}' libpng-dev)
jpeg=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
gif=$(dpkg-query -W -f='${source:Version}' libgif-dev)
stb=$(dpkg-query -W -f='${source:Version}' libstb-dev)
zbar=$(dpkg-query -W -f='${source:Version}' libzbar-dev)
toolchain="$here/../../cmake/mingw-w64.cmake"
recipe=$(cat "$0" "$here/zbar/iconv.h" <(grep -E '^set\(CMAKE_(SYSTEM_|C_COMPILER|CXX_COMPILER|RC_COMPILER)|KB_MINGW_TRIPLET ' "$toolchain") |
  sha256sum | cut -c1-12)
versions="qrencode_$qrencode-libpng_$libpng-jpeg_$jpeg-gif_$gif-stb_$stb-zbar_$zbar"
prefix="$cache/qrlibs-${versions//[^A-Za-z0-9._-]/_}-mingw64-$recipe"
if [ -f "$prefix/.kb-complete" ]; then
  echo "$prefix"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
# took WHAT: says how long WHAT took since the last call.
took_since=$SECONDS
took() {
  echo "build-qrlibs.sh: $1 in $((SECONDS - took_since)) s" >&2
  took_since=$SECONDS
}
bash "$here/debian-source.sh" qrencode "$qrencode" "$work/qrencode" >&2
bash "$here/debian-source.sh" libpng1.6 "$libpng" "$work/libpng1.6" >&2
bash "$here/debian-source.sh" libjpeg-turbo "$jpeg" "$work/libjpeg-turbo" >&2
bash "$here/debian-source.sh" giflib "$gif" "$work/giflib" >&2
bash "$here/debian-source.sh" libstb "$stb" "$work/libstb" >&2
bash "$here/debian-source.sh" zbar "$zbar" "$work/zbar" >&2
took "Debian's sources unpacked"

# libqrencode alone: no command-line tool, no tests; no link time in the DLL's headers
# (two builds of it are the same bytes).
cmake -S "$work/qrencode" -B "$work/build-qrencode" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON -DWITH_TOOLS=OFF -DWITH_TESTS=OFF >&2
cmake --build "$work/build-qrencode" >&2
cmake --install "$work/build-qrencode" >&2
took "libqrencode built"

# libpng, static, on the static zlib (no zlib DLL to ship).
cmake -S "$work/libpng1.6" -B "$work/build-libpng" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >&2
cmake --build "$work/build-libpng" >&2
cmake --install "$work/build-libpng" >&2
took "libpng built"

# libjpeg-turbo: the libjpeg library alone, static (no TurboJPEG API, no tools), with
# its SIMD code (nasm; a photograph of a slip decodes several times faster). The build
# date it writes into the compressor's version string is the Debian changelog's.
changed=$(dpkg-parsechangelog -l "$work/libjpeg-turbo/debian/changelog" -STimestamp)
cmake -S "$work/libjpeg-turbo" -B "$work/build-libjpeg-turbo" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON \
  -DBUILD="$(date -u -d "@$changed" +%Y%m%d)" >&2
cmake --build "$work/build-libjpeg-turbo" --target jpeg-static >&2
# What its own install rule installs of the library: the archive and four headers.
install -D -m 0644 "$work/build-libjpeg-turbo/libjpeg.a" "$prefix/lib/libjpeg.a"
install -m 0644 "$work/build-libjpeg-turbo/jconfig.h" "$work/libjpeg-turbo/jerror.h" \
  "$work/libjpeg-turbo/jmorecfg.h" "$work/libjpeg-turbo/jpeglib.h" "$prefix/include/"
took "libjpeg-turbo built"

# giflib has no CMake build: its Makefile's own static library target (the sources it
# lists for libgif) with the mingw-w64 compiler; CMake's FindGIF finds gif_lib.h and libgif.a.
make -C "$work/giflib" -j"$(nproc)" -s CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar libgif.a >&2
install -m 0644 "$work/giflib/libgif.a" "$prefix/lib/"
install -m 0644 "$work/giflib/gif_lib.h" "$prefix/include/"
took "giflib built"

# stb_image.h alone (read for BMP), where Debian's libstb-dev has it: include/stb/.
install -D -m 0644 "$work/libstb/stb_image.h" "$prefix/include/stb/stb_image.h"
took "stb_image.h installed"

# libzbar as a DLL, from its autotools build (autoreconf: the source package has no
# configure script): the image scanner and the QR decoder alone, without the other
# symbologies, video, X, picture formats, window toolkits, language bindings,
# translations and documentation. mingw-w64 has no iconv, which the QR decoder includes:
# the project's own (scripts/windows/zbar/iconv.h, on Windows' code pages) goes on the
# include path. Hardened as Debian builds it (the stack protector, _FORTIFY_SOURCE, whose
# checks MinGW keeps in libssp, which GCC links when it links with the stack protector:
# it decodes what any picture holds); no build folder and no link time in the DLL (two
# builds of it are the same bytes).
(cd "$work/zbar" && autoreconf -fi) >&2
(cd "$work/zbar" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
  CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix \
  CPPFLAGS="-I$here/zbar -D_FORTIFY_SOURCE=2" \
  CFLAGS="-O2 -fstack-protector-strong -ffile-prefix-map=$work=." \
  LDFLAGS="-fstack-protector-strong -Wl,--no-insert-timestamp" \
  --enable-shared --disable-static --enable-codes=qrcode --disable-pthread \
  --disable-video --without-x --without-xshm --without-xv --without-jpeg \
  --without-imagemagick --without-graphicsmagick --without-npapi --without-gtk --without-gir \
  --without-qt --without-qt5 --without-python --without-java --without-dbus \
  --disable-doc --disable-nls) >&2
make -C "$work/zbar" -j"$(nproc)" >&2
# zbar.h (and its C++ headers), the import library libzbar.dll.a and bin/libzbar-0.dll;
# not its documents and examples, nor libtool's archive.
make -C "$work/zbar" install >&2
rm -rf "$prefix/share/doc/zbar" "$prefix/share/zbar" "$prefix/lib/libzbar.la"
# libtool makes a static library alone, and says so only in a warning, when it cannot
# link the DLL.
if [ ! -f "$prefix/bin/libzbar-0.dll" ] || [ -f "$prefix/lib/libzbar.a" ]; then
  echo "error: libzbar was not built as a DLL ($prefix/bin/libzbar-0.dll)" >&2
  exit 1
fi
took "libzbar built"

# The Debian version built, its patches, debian/copyright, and the upstream licence texts.
for entry in qrencode:COPYING libpng1.6:LICENSE "libjpeg-turbo:LICENSE.md README.ijg" \
  giflib:COPYING libstb:LICENSE "zbar:COPYING LICENSE.md"; do
  source_package=${entry%%:*}
  mkdir -p "$prefix/share/kb-provenance/$source_package"
  # shellcheck disable=SC2086 # the licence files, a list
  (cd "$work/$source_package" && cp .kb-provenance/* ${entry#*:} "$prefix/share/kb-provenance/$source_package/")
done

touch "$prefix/.kb-complete"
echo "$prefix"
