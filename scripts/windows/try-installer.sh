#!/usr/bin/env bash
# Tries the Windows Installer package under Wine as an IT service uses it: installs it
# silently, starts the installed program and sees its main window (saving a picture of
# it), installs a newer package over it (the same files, the version's last field one
# higher) and that version again from a package built anew, tries the older package
# over the newer one, which must be refused with nothing changed, and uninstalls,
# after which nothing of it may be left. The first installation is given two of the
# slip window's presets (RACUN, SIFRA), which the registry must hold and the upgrade,
# given none, must keep.
# Run inside wine-session.sh.
# Usage: try-installer.sh PACKAGE.msi VERSION FOLDER PICTURE.png
#   VERSION: the program's a.b.c.d; FOLDER: the installation folder it was made of.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
msi=$1 version=$2 files=$3 picture=$4
folder="$WINEPREFIX/drive_c/Program Files/Kontrolni Broj"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

msiexec() {  # msiexec ARGUMENTS...: prints msiexec's exit code
  local rc=0
  wine msiexec "$@" >/dev/null 2>&1 || rc=$?
  echo "$rc"
}
# shellcheck source=wine-lib.sh
. "$here/wine-lib.sh"
# What is installed, as one text: the files with their checksums, the Start-menu
# entries, the uninstall entries named "Kontrolni Broj" and the program's own key.
state() {
  (cd "$WINEPREFIX/drive_c" && find . \( -name 'Kontrolni Broj*.lnk' -o -name 'Nalog za uplatu*.lnk' \) | sort)
  if [ -d "$folder" ]; then (cd "$folder" && find . -type f | sort | xargs -d '\n' sha256sum); fi
  reg_text "$uninstall_key" |
    awk 'BEGIN { RS = ""; FS = "\n" }
         { for (i = 1; i <= NF; i++) if ($i == "\"DisplayName\"=\"Kontrolni Broj\"") print }' |
    grep -E '^\[|^"(Display|Publisher|NoModify|NoRepair)' || true
  reg_text 'HKLM\Software\KontrolniBroj' | grep -E '^\[|^"' || true
}
value() { sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p"; }  # value NAME < state
entries() { state | grep -c '^"DisplayName"=' || true; }
display_version() { state | value DisplayVersion; }
program_version() { state | value Version; }
package_version() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p'; }

echo "Installing $(basename "$msi") silently (msiexec /i … /qn RACUN=… SIFRA=…)"
rc=$(msiexec /i "$msi" /qn RACUN=840-743324843-18 SIFRA=253)
[ "$rc" = 0 ] || fail "msiexec /i ended with $rc"
[ "$(cd "$folder" && find . -type f | sort)" = "$(cd "$files" && find . -type f | sort)" ] ||
  fail "the installed folder differs from the package's: $(diff <(cd "$folder" && find . -type f | sort) <(cd "$files" && find . -type f | sort))"
installed=$(state)
grep -q 'Kontrolni Broj.lnk' <<<"$installed" || fail "no Start-menu entry"
grep -q 'Nalog za uplatu.lnk' <<<"$installed" || fail "no Start-menu entry of the slip window"
[ "$(value Racun <<<"$installed")" = 840-743324843-18 ] && [ "$(value Sifra <<<"$installed")" = 253 ] ||
  fail "the presets are not in the registry: $installed"
[ "$(entries)" = 1 ] || fail "$(entries) Add/Remove Programs entries after installing: $(state)"
[ "$(value Publisher <<<"$installed")" = "Prekršajni sud u Kalnoru" ] || fail "the entry's publisher is wrong: $installed"
[ "$(display_version)" = "$(package_version "$msi")" ] || fail "the entry shows version $(display_version)"
[ "$(program_version)" = "$version" ] || fail "the program's key says version $(program_version)"
echo "Installed: $(cd "$folder" && find . -type f | wc -l) files, the Start-menu entry, one uninstall entry ($(display_version))"

if [ "${KB_TRY_WITHOUT_WINDOW:-0}" != 1 ]; then
  main_window 'C:\Program Files\Kontrolni Broj\KontrolniBroj.exe'
  [ -n "$window" ] || fail "the installed program showed no main window"
  sleep 1
  import -window root "$picture"
  echo "The installed program showed its main window; its picture is in $picture"
  end_program
fi

# The newer package: the same files under the next version number.
newer_version="${version%.*}.$(( ${version##*.} + 1 ))"
newer="$work/KontrolniBroj-$newer_version-win64.msi"
bash "$here/make-msi.sh" "$files" "$newer_version" "$newer" >/dev/null
echo "Installing $newer_version over $version"
rc=$(msiexec /i "$newer" /qn)
[ "$rc" = 0 ] || fail "the newer package's msiexec /i ended with $rc"
[ "$(entries)" = 1 ] || fail "$(entries) Add/Remove Programs entries after the upgrade: $(state)"
[ "$(display_version)" = "$(package_version "$newer")" ] || fail "after the upgrade the entry shows version $(display_version)"
[ "$(program_version)" = "$newer_version" ] || fail "after the upgrade the program's key says version $(program_version)"
[ "$(state | value Racun)" = 840-743324843-18 ] || fail "the upgrade lost the preset account: $(state)"

echo "Installing $newer_version again, from a package built anew (a product code of its own)"
bash "$here/make-msi.sh" "$files" "$newer_version" "$work/again.msi" >/dev/null
rc=$(msiexec /i "$work/again.msi" /qn)
[ "$rc" = 0 ] || fail "the same version's msiexec /i ended with $rc"
[ "$(entries)" = 1 ] || fail "$(entries) Add/Remove Programs entries after installing the same version again: $(state)"

echo "Installing $version over $newer_version, which must be refused"
before=$(state)
rc=$(msiexec /i "$msi" /qn)
# 1603 (a fatal error: the launch condition); a shell under Wine sees its low 8 bits.
[ "$rc" = 1603 ] || [ "$rc" = $((1603 & 255)) ] || fail "the older package over the newer ended with $rc, not 1603"
[ "$(state)" = "$before" ] || fail "the refused package changed the installation: $(diff <(echo "$before") <(state))"

echo "Uninstalling silently (msiexec /x … /qn)"
rc=$(msiexec /x "$work/again.msi" /qn)
[ "$rc" = 0 ] || fail "msiexec /x ended with $rc"
[ ! -e "$folder" ] || fail "the program's folder is still there: $(find "$folder")"
[ -z "$(state)" ] || fail "left after uninstalling: $(state)"
echo "Installed, started, upgraded, refused a downgrade and uninstalled: all as expected."
