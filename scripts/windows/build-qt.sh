#!/usr/bin/env bash
# Builds a minimal shared Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's qt6-base source, with Debian's own Qt as the host Qt (moc, rcc, uic).
# Usage: build-qt.sh CACHE_DIR; prints the install prefix on its last line.
# The result is kept in CACHE_DIR and reused while the Qt version and this recipe
# are the same.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
toolchain="$here/../../cmake/mingw-w64.cmake"
# The recipe: this script and the compilers the toolchain file names (other changes
# to the toolchain file do not touch Qt and do not start a new build of it).
recipe=$(cat "$0" <(grep -E '^set\(CMAKE_(SYSTEM_|C_COMPILER|CXX_COMPILER|RC_COMPILER)|KB_MINGW_TRIPLET ' "$toolchain") |
         sha256sum | cut -c1-12)
prefix="$cache/qt-${version//[^A-Za-z0-9.]/_}-mingw64-$recipe"
if [ -f "$prefix/.kb-complete" ]; then
  echo "$prefix"
  exit 0
fi

src="$cache/qt6-base-src"
bash "$here/qt-source.sh" "$src" >&2
# Qt 6.4's Windows print engine asks DirectWrite's font engine for a GDI font whenever
# DirectWrite is configured, but that engine is only built with Direct2D, which is
# off here: the print engine then does not link. It is asked only where the engine
# exists, as Qt's own font code does (idempotent; the one change made to Qt's source,
# named in the notices).
sed -i 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
  "$src/src/printsupport/platform/windows/qprintengine_win.cpp"
build="$cache/qt-build-$recipe"
rm -rf "$build" "$prefix"
host_prefix=$(qmake6 -query QT_HOST_PREFIX)
host_cmake="$(qmake6 -query QT_HOST_LIBS)/cmake"

started=$(date +%s)
features=(
  # What the programs and their tests use: Core, Gui, Widgets, PrintSupport (the
  # payment slip is printed), Test; the windows, offscreen and minimal platforms, the
  # windowsvista style, the windows print plug-in; PNG, ICO, JPEG and GIF pictures
  # (the emblem takes a photo as on Linux), JPEG from Qt's bundled libjpeg-turbo.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=ON -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=OFF -DFEATURE_gif=ON -DFEATURE_tabletevent=OFF
  # Direct2D off; the DirectWrite font database is built only with it.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  # FreeType (bundled) is what the offscreen platform draws text with.
  -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_zstd=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF
  # The rest of Qt's features that neither the programs nor their tests use, left out
  # to shorten the build; kept are all Qt's own file dialog (file system model, item
  # views, completer), print dialog (date and time edits, calendar), message boxes, the
  # PDF writer, the Fusion, Windows and Windows Vista styles, accessibility, input
  # methods, drag and drop, rich text (HTML and CSS) and every picture format.
  # Widgets: graphics view (and with it graphics effects and the print preview), MDI,
  # dock widgets, style sheets and widgets nothing opens. (The main window, its tool
  # bars and the input dialog stay: Qt Widgets 6.4 and its Windows Vista style do not
  # build without them.)
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_style_stylesheet=OFF -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_undoview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF
  -DFEATURE_listwidget=OFF
  # Gui: Markdown (Qt's bundled md4c) and ODF documents, animated pictures (QMovie),
  # the tray icon, session management, undo stacks.
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_undocommand=OFF
  # Core and Test: the Jalali and Islamic calendars, two proxy models, the command line
  # parser, the item model tester.
  -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF
  -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_transposeproxymodel=OFF
  -DFEATURE_concatenatetablesproxymodel=OFF -DFEATURE_commandlineparser=OFF
  -DFEATURE_itemmodeltester=OFF
)
# The same bytes from every build of this recipe: no link time in the DLLs' headers
# and export tables, no build folder in their strings (file names of messages), and
# no build time in Qt Core's compressed MIME database: CMake's own gzip writes the
# current time into its header, Qt's Perl script writes none.
reproducible=(
  -DQT_AVOID_CMAKE_ARCHIVING_API=ON
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp
  -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp
  "-DCMAKE_C_FLAGS=-ffile-prefix-map=$src=qt6-base -ffile-prefix-map=$build=qt-build"
  "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$src=qt6-base -ffile-prefix-map=$build=qt-build"
)
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH="$host_prefix" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  "${reproducible[@]}" \
  "${features[@]}" >&2
cmake --build "$build" >&2
cmake --install "$build" >&2
rm -rf "$build"
# What the notices and the bill of materials of the Windows packages are made from:
# the Debian version and the Debian patches applied to this source, Debian's copyright
# file, Qt's licence texts, and every attribution file of the components bundled in
# Qt with the licence files it names.
provenance="$prefix/share/kb-provenance"
mkdir -p "$provenance"
echo "$version" > "$provenance/debian-version"
if [ -s "$src/.pc/applied-patches" ]; then
  cp "$src/.pc/applied-patches" "$provenance/applied-patches"
fi
cp "$src/debian/copyright" "$provenance/copyright"
cp -r "$src/LICENSES" "$provenance/LICENSES"
(cd "$src" && find . -name qt_attribution.json -not -path './debian/*' -print0 |
  while IFS= read -r -d '' json; do
    dir=$(dirname "$json")
    mkdir -p "$provenance/attribution/$dir"
    cp "$json" "$provenance/attribution/$json"
    # The licence files an attribution names (LicenseFile, one or a list; some name none).
    sed -n 's/.*"LicenseFiles\{0,1\}"[^:]*:[[:space:]]*//p' "$json" | { grep -o '"[^"]*"' || true; } | tr -d '"' |
      while IFS= read -r file; do
        if [ -f "$dir/$file" ]; then
          mkdir -p "$provenance/attribution/$(dirname "$dir/$file")"
          cp "$dir/$file" "$provenance/attribution/$dir/$file"
        fi
      done
  done)
echo "built in $(( $(date +%s) - started )) s" > "$prefix/.kb-complete"
echo "Qt for Windows $(cat "$prefix/.kb-complete") into $prefix" >&2
echo "$prefix"
