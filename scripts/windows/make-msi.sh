#!/usr/bin/env bash
# Makes the Windows Installer package of an installation folder with wixl:
#   make-msi.sh FOLDER VERSION OUTPUT.msi
# VERSION is the program's a.b.c.d. Windows Installer compares only the first three
# fields of a package's version, so the package carries a.b.(1000*c+d): 2.1.0.4 is
# 2.1.4, 2.1.0.5 is 2.1.5, 2.1.1.0 is 2.1.1000, and each higher program version is a
# higher package version (c up to 64, d up to 999).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath "$1")
version=$2
output=$(realpath -m "$3")

if ! [[ $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)\.([0-9]+)$ ]]; then
  echo "make-msi.sh: the version must be a.b.c.d, not '$version'" >&2
  exit 2
fi
a=$((10#${BASH_REMATCH[1]})) b=$((10#${BASH_REMATCH[2]}))
c=$((10#${BASH_REMATCH[3]})) d=$((10#${BASH_REMATCH[4]}))
if (( a > 255 || b > 255 || c > 64 || d > 999 )); then
  echo "make-msi.sh: $version does not fit a package version (a, b <= 255, c <= 64, d <= 999)" >&2
  exit 2
fi
msi_version="$a.$b.$((1000 * c + d))"
next_version="$a.$b.$((1000 * c + d + 1))"

# wixl takes source paths relative to its working folder only.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$folder" "$work/files"
cp "$here/../../resources/KontrolniBroj.ico" "$here/../../resources/KontrolniBrojNalog.ico" "$work/"
(cd "$work" && find files/ -type f ! -path files/KontrolniBroj.exe ! -path files/KontrolniBrojNalog.exe | LC_ALL=C sort |
  wixl-heat -p files/ --var var.SourceDir --directory-ref INSTALLDIR \
    --component-group CG.Files --win64 > files.wxs)
# The package's texts are Serbian (š, ž, č, ć, đ): its database is in code page 1250.
# wixl leaves the database's code page unset and converts the texts into the Windows
# code page of the language libgsf reads from WINDOWS_LANGUAGE (Czech's is 1250, as is
# Serbian Latin's; libgsf maps "sr" to Cyrillic), and crashes on a text that code page
# cannot hold; msibuild then records 1250 as the database's own (_ForceCodepage).
export WINDOWS_LANGUAGE=cs
(cd "$work" && wixl -a x64 -D SourceDir=files -D Win64=yes -D IconFile=KontrolniBroj.ico \
   -D NalogIconFile=KontrolniBrojNalog.ico \
   -D Version="$msi_version" -D NextVersion="$next_version" -D ProgramVersion="$version" \
   -o package.msi "$here/../../resources/windows/KontrolniBroj.wxs" files.wxs)
printf '\r\n\r\n1250\t_ForceCodepage\r\n' > "$work/_ForceCodepage.idt"
msibuild "$work/package.msi" -i "$work/_ForceCodepage.idt"
# A text the conversion lost would show as nothing or as other letters.
if ! msiinfo export "$work/package.msi" LaunchCondition | grep -q "Na ovom računaru je već"; then
  echo "make-msi.sh: the package's Serbian texts did not survive code page 1250" >&2
  exit 1
fi
mv "$work/package.msi" "$output"
echo "$output: Windows Installer package $msi_version of Kontrolni Broj $version"
