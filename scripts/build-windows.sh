#!/usr/bin/env bash
# Builds Kontrolni Broj for 64-bit Windows on Debian, runs every test under Wine, and
# makes what the court's IT service rolls out (scripts/windows/package.sh):
#   build-windows/KontrolniBroj-<version>-win64.msi            Windows Installer package
#   build-windows/KontrolniBroj-<version>-win64-portable.zip   the folder, to run anywhere
#   build-windows/KontrolniBroj-<version>-win64.cdx.json       their bill of materials
# signed when KB_SIGN_PFX and KB_SIGN_PASSWORD name a PKCS#12 file and its password.
# Then it checks them: hardening and imports of every shipped program and library, the
# signatures, the notices and the bill (the MSI's files are the ZIP's, the bill lists
# them with their hashes, every component has its licence text, the bill is valid
# CycloneDX), a second build of the programs in another folder (the same bytes as
# shipped), and,
# under Wine, the package's install, upgrade, refused downgrade and uninstall, and the
# ZIP started from a read-only folder.
# Qt for Windows is built once from Debian's qt6-base source and kept, with the Wine
# prefix, in $KB_CACHE (/var/cache/kontrolni-broj unless set): the first run takes
# about half an hour longer than the next ones.
set -euo pipefail
cd "$(dirname "$0")/.."
export KB_CACHE=${KB_CACHE:-/var/cache/kontrolni-broj}

bash scripts/install-deps.sh --windows
KB_QT_PREFIX=$(bash scripts/windows/build-qt.sh "$KB_CACHE" | tail -1)
KB_GTEST_PREFIX=$(bash scripts/windows/build-gtest.sh "$KB_CACHE" | tail -1)
# The QR code libraries (libqrencode, which makes the codes, and libzbar, which reads
# them from pictures: DLLs, shipped beside the programs) and the picture libraries.
KB_QRLIBS_PREFIX=$(bash scripts/windows/build-qrlibs.sh "$KB_CACHE" | tail -1)
KB_QT_HOST_PATH=$(qmake6 -query QT_HOST_PREFIX)
KB_QT_HOST_PATH_CMAKE_DIR="$(qmake6 -query QT_HOST_LIBS)/cmake"
export KB_QT_PREFIX KB_GTEST_PREFIX KB_QRLIBS_PREFIX KB_QT_HOST_PATH KB_QT_HOST_PATH_CMAKE_DIR
echo "Qt for Windows: $KB_QT_PREFIX ($(cat "$KB_QT_PREFIX/.kb-complete"))"

cmake --preset windows
cmake --build --preset windows

# The program's version as the build took it from CMakeLists.txt (project()).
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
[ -n "$version" ] || { echo "build-windows.sh: no project version in build-windows/CMakeCache.txt" >&2; exit 1; }
bash scripts/windows/package.sh build-windows "$version"
msi=build-windows/KontrolniBroj-$version-win64.msi
zip=build-windows/KontrolniBroj-$version-win64-portable.zip

# The second build of the programs (check-reproducible.sh) runs beside the checks and
# the tests under Wine, which leave a core idle much of the time, at the lowest
# priority, so that it takes no time from them; in a process group of its own, ended
# with this script; its report comes at the end.
reproducible=$(mktemp)
setsid nice -n 19 bash scripts/windows/check-reproducible.sh "$zip" >"$reproducible" 2>&1 &
reproducing=$!
trap 'kill -- -"$reproducing" 2>/dev/null || true; rm -f "$reproducible"' EXIT

started=$SECONDS
bash scripts/windows/check-pe.sh build-windows/install
if [ -n "${KB_SIGN_PFX:-}" ]; then
  bash scripts/windows/check-signatures.sh build-windows/install "$msi"
fi
bash scripts/windows/check-notices.sh build-windows "$version"
checks=$((SECONDS - started))

# The tests run from the build folder, then the windows at every display scale
# (scripts/windows/scales-test.sh, pictures in build-windows/scales): Wine finds the
# Qt libraries, the QR libraries' DLLs (libzbar-0.dll in bin/, libqrencode.dll in lib/)
# and the compiler's run-time through WINEPATH. The installed program gets none of
# them: it must bring its own.
winepath=$(printf 'Z:%s;' "$KB_QT_PREFIX/bin" "$KB_QRLIBS_PREFIX/bin" "$KB_QRLIBS_PREFIX/lib" \
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")" \
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")" |
  tr / '\\')
bash scripts/windows/wine-session.sh bash -c '
  WINEPATH=$0 ctest --preset windows "${@:4}" &&
  WINEPATH=$0 bash scripts/windows/scales-test.sh build-windows &&
  started=$SECONDS &&
  bash scripts/windows/try-installer.sh "$1" "$2" build-windows/install build-windows/installed.png &&
  bash scripts/windows/try-portable.sh "$3" &&
  echo "The package and the ZIP tried under Wine in $((SECONDS - started)) s"' \
  "$winepath" "$msi" "$version" "$zip" "$@"
echo "Hardening, signature and notices checks: $checks s"
started=$SECONDS
status=0
wait "$reproducing" || status=$?
cat "$reproducible"
echo "Waited $((SECONDS - started)) s for the reproducibility check after the tests"
exit "$status"
