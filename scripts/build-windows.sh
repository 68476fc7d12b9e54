#!/usr/bin/env bash
# Builds Kontrolni Broj for 64-bit Windows on Debian, runs every test under Wine and
# makes the installer (build-windows/KontrolniBroj-<version>-win64.exe), which it then
# installs, starts and uninstalls under Wine.
# Qt for Windows is built once from Debian's qt6-base source and kept, with the Wine
# prefix, in $KB_CACHE (/var/cache/kontrolni-broj unless set): the first run takes
# about half an hour longer than the next ones.
set -euo pipefail
cd "$(dirname "$0")/.."
export KB_CACHE=${KB_CACHE:-/var/cache/kontrolni-broj}

bash scripts/install-deps.sh --windows
KB_QT_PREFIX=$(bash scripts/windows/build-qt.sh "$KB_CACHE" | tail -1)
KB_GTEST_PREFIX=$(bash scripts/windows/build-gtest.sh "$KB_CACHE" | tail -1)
KB_QT_HOST_PATH=$(qmake6 -query QT_HOST_PREFIX)
KB_QT_HOST_PATH_CMAKE_DIR="$(qmake6 -query QT_HOST_LIBS)/cmake"
export KB_QT_PREFIX KB_GTEST_PREFIX KB_QT_HOST_PATH KB_QT_HOST_PATH_CMAKE_DIR
echo "Qt for Windows: $KB_QT_PREFIX ($(cat "$KB_QT_PREFIX/.kb-complete"))"

cmake --preset windows
cmake --build --preset windows
cpack --config build-windows/CPackConfig.cmake -B build-windows
installer=$(ls build-windows/KontrolniBroj-*-win64.exe)
echo "Installer: $installer ($(du -h "$installer" | cut -f1))"

# The tests run from the build folder: Wine finds the Qt libraries and the compiler's
# run-time through WINEPATH. The installed program gets neither: it must bring its own.
winepath=$(printf 'Z:%s;' "$KB_QT_PREFIX/bin" \
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")" \
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")" |
  tr / '\\')
bash scripts/windows/wine-session.sh bash -c '
  WINEPATH=$0 ctest --preset windows "${@:2}" &&
  bash scripts/windows/try-installer.sh "$1" build-windows/installed.png' \
  "$winepath" "$installer" "$@"
