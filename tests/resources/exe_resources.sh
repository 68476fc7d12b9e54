#!/bin/sh
# The resources of the built Windows program: exe_resources.sh PROGRAM.exe ICON.ico VERSION
# The icon group MAINICON holds the images of the .ico, the version block says
# VERSION (the project's a.b.c.d), and the manifest is the program's, of that version.
set -eu
exe=$1
ico=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

wrestool -l "$exe" > "$work/list"
cat "$work/list"
grep -q -- "--type=14 --name='MAINICON'" "$work/list" || fail "no icon group MAINICON"
grep -q -- "--type=16 --name=1 " "$work/list" || fail "no version block 1"
grep -q -- "--type=24 --name=1 " "$work/list" || fail "no manifest 1"

# The icon, rebuilt from the group and its images, has the same images as the .ico.
wrestool -x --type=14 --name=MAINICON "$exe" > "$work/main.ico"
icotool -l "$work/main.ico" | sed 's/--index=[0-9]* //' | sort > "$work/exe-icons"
icotool -l "$ico" | sed 's/--index=[0-9]* //' | sort > "$work/ico-icons"
diff "$work/ico-icons" "$work/exe-icons" || fail "the icon differs from $ico"
mkdir "$work/exe" "$work/ico"
icotool -x -o "$work/exe" "$work/main.ico"
icotool -x -o "$work/ico" "$ico"
# Pictures are named <file>_<index>_<size>.png.
for picture in "$work"/ico/*.png; do
  image=${picture##*/}
  image=${image#*_}
  cmp -s "$picture" "$work/exe/main_$image" || fail "image $image differs"
done
[ "$(ls "$work/exe" | wc -l)" -eq "$(ls "$work/ico" | wc -l)" ] || fail "the number of images differs"

# The version block, its UTF-16 texts read as plain ASCII.
wrestool -x --raw --type=16 --name=1 "$exe" | tr -d '\000' > "$work/version"
for text in VS_VERSION_INFO FileVersion "$version" ProductVersion 1.0.0.0 Translation; do
  grep -aqF "$text" "$work/version" || fail "the version block lacks $text"
done
# FILEVERSION and PRODUCTVERSION a,b,c,d in the fixed part (0xFEEF04BD, the structure's
# version 1.0): each as two little-endian words, b then a, and d then c.
le16() { printf '%02x%02x' $(($1 & 255)) $(($1 >> 8)); }
IFS=. read -r a b c d <<EOF_VERSION
$version
EOF_VERSION
fixed="$(le16 "$b")$(le16 "$a")$(le16 "$d")$(le16 "$c")"
wrestool -x --raw --type=16 --name=1 "$exe" | od -An -tx1 -v | tr -d ' \n' > "$work/hex"
grep -q "bd04effe00000100$fixed$fixed" "$work/hex" ||
  fail "the fixed version numbers are not $version"

wrestool -x --raw --type=24 --name=1 "$exe" > "$work/manifest"
grep -qF "name=\"PrekrsajniSudKalnor.KontrolniBroj\" version=\"$version\"" "$work/manifest" ||
  fail "the manifest is not the program's"
grep -q 'Microsoft.Windows.Common-Controls' "$work/manifest" ||
  fail "the manifest does not ask for the common controls 6"

[ "$failed" -eq 0 ] && echo "All resources of $exe are as expected."
exit "$failed"
