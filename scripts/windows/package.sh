#!/usr/bin/env bash
# Makes what the court's IT service rolls out, from a Windows build:
#   BUILD/KontrolniBroj-VERSION-win64.msi            the Windows Installer package
#   BUILD/KontrolniBroj-VERSION-win64-portable.zip   the same folder, to run from anywhere
#   BUILD/KontrolniBroj-VERSION-win64.cdx.json       the bill of materials (CycloneDX 1.5)
# the first two of the installation folder BUILD/install (install-folder.sh: cmake
# --install, stripped), with the notices (THIRD-PARTY.txt and licenses/, notices.py),
# the bill of the same folder. With KB_SIGN_PFX and KB_SIGN_PASSWORD set, every .exe
# and .dll is signed before it is packed, and the package after it is made.
# Usage: package.sh BUILD VERSION (KB_QT_PREFIX and KB_QRLIBS_PREFIX as
# scripts/build-windows.sh sets them: the notices are made from what they keep)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
version=$2
name="KontrolniBroj-$version-win64"

bash "$here/install-folder.sh" "$build" "$build/install"
signing=0
if [ -n "${KB_SIGN_PFX:-}" ] && [ -n "${KB_SIGN_PASSWORD+set}" ]; then
  signing=1
  find "$build/install" -type f \( -name '*.exe' -o -name '*.dll' \) -print0 |
    xargs -0 bash "$here/sign.sh"
else
  echo "Not signed: KB_SIGN_PFX and KB_SIGN_PASSWORD are not set (see the README)."
fi

# The licence texts and THIRD-PARTY.txt into the folder, and the bill of the folder as
# it is packed (signed): its hashes are the ZIP's and the MSI's files'.
python3 "$here/notices.py" "$build/install" "$version" "$build/$name.cdx.json" \
  --qt "${KB_QT_PREFIX:?the Qt for Windows}" --qrlibs "${KB_QRLIBS_PREFIX:?the QR libraries for Windows}"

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
for file in "$build/$name.msi" "$build/$name-portable.zip" "$build/$name.cdx.json"; do
  echo "$file: $(du -h "$file" | cut -f1)"
done
