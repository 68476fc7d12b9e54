#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Kontrolni Broj, and to
# make and check its Debian package (dpkg-dev, file, lintian, desktop-file-utils,
# appstream), clang-format (the sources' layout is checked), the QR and PNG libraries
# of the IPS codes and zbarimg, which their tests read the pictures back with
# (poppler-utils: the payment slip's PDF turned back into a picture and text), the
# libraries that read QR codes from pictures (zxing-cpp, and libzbar, which reads them
# on Windows, and libjpeg-turbo, giflib and stb_image for the pictures' formats; their
# versions, zbar's and the formats', are also the ones the Windows build compiles from
# Debian's source), and
# python3, python3-jsonschema and npm, which make the bills of materials and check
# them against CycloneDX's schema. Safe to run again: it only installs what is
# missing. With --bench it also installs what the hand-run benchmarks compare against (python-stdnum) and what the
# start-up benchmark runs on (Xvfb, a session bus, the xcb headers of its watcher);
# with --windows what the Windows build needs: the mingw-w64 compilers, the googletest
# sources, the tools that unpack Qt's source package, Wine, the icon tools, zlib for
# Windows (under the PNG library built from source), nasm (libjpeg-turbo's SIMD code),
# the autotools that make zbar's configure script (autoconf, automake, libtool,
# autopoint), and what makes, signs and checks
# the Windows Installer package and the portable ZIP (msitools and wixl, zip and
# unzip, osslsigncode, openssl).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  libcli11-dev
  libqrencode-dev libpng-dev zbar-tools poppler-utils libfontconfig-dev
  libzxing-dev libzbar-dev libjpeg-dev libgif-dev libstb-dev
  fonts-wine
  xvfb xauth x11-utils imagemagick openbox
  clang libclang-rt-dev clang-format strace xdotool dbus-daemon
  binutils-mingw-w64-x86-64
  dpkg-dev file lintian desktop-file-utils appstream
  python3 python3-jsonschema
)
case "${1:-}" in
  --bench) packages+=(python3 python3-stdnum xvfb dbus-daemon libxcb1-dev fonts-wine) ;;
  --windows)
    packages+=(
      g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
      googletest wine wine64 icoutils libz-mingw-w64-dev nasm
      autoconf automake libtool autopoint
      msitools wixl zip unzip osslsigncode openssl
    ) ;;
esac
# The bills' CycloneDX schema comes from the npm registry: npm from Debian where the
# machine has none (a Node.js of another origin brings its own).
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Several scripts may install at once (the Windows and the Linux parts, a second
  # checkout): wait for dpkg's lock instead of failing on it.
  lock=(-o DPkg::Lock::Timeout=1200)
  "${sudo_cmd[@]}" apt-get "${lock[@]}" update -qq
  "${sudo_cmd[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
