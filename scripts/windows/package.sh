#!/usr/bin/env bash
# Makes what the court's IT service rolls out, from a Windows build:
#   BUILD/KontrolniBroj-VERSION-win64.msi            the Windows Installer package
#   BUILD/KontrolniBroj-VERSION-win64-portable.zip   the same folder, to run from anywhere
# both of the installation folder BUILD/install (cmake --install, stripped). With
# KB_SIGN_PFX and KB_SIGN_PASSWORD set, every .exe and .dll is signed before it is
# packed, and the package after it is made.
# Usage: package.sh BUILD VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
version=$2
name="KontrolniBroj-$version-win64"

rm -rf "$build/install"
cmake --install "$build" --prefix "$build/install" --strip >/dev/null
signing=0
if [ -n "${KB_SIGN_PFX:-}" ] && [ -n "${KB_SIGN_PASSWORD+set}" ]; then
  signing=1
  find "$build/install" -type f \( -name '*.exe' -o -name '*.dll' \) -print0 |
    xargs -0 bash "$here/sign.sh"
else
  echo "Not signed: KB_SIGN_PFX and KB_SIGN_PASSWORD are not set (see the README)."
fi

# The ZIP holds one folder of the package's name.
rm -rf "$build/portable" "$build/$name-portable.zip"
mkdir -p "$build/portable"
cp -a "$build/install" "$build/portable/$name"
(cd "$build/portable" && zip -qrX9 "../$name-portable.zip" "$name")
rm -rf "$build/portable"

bash "$here/make-msi.sh" "$build/install" "$version" "$build/$name.msi"
if [ "$signing" = 1 ]; then
  bash "$here/sign.sh" "$build/$name.msi"
fi
for file in "$build/$name.msi" "$build/$name-portable.zip"; do
  echo "$file: $(du -h "$file" | cut -f1)"
done
