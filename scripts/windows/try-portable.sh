#!/usr/bin/env bash
# Tries the portable ZIP under Wine: unpacks it into a read-only folder, starts the
# program from there and sees its main window, and fails if anything changed in the
# folder, in the user's registry (HKCU\Software) or among the user's files. Then it
# opens the emblem's "Load..." dialog and cancels it, and says where Qt's file dialog
# noted its state: the one thing the program leaves behind. Run inside wine-session.sh.
# Usage: try-portable.sh PORTABLE.zip
set -euo pipefail
zip=$1
work=$(mktemp -d)
mounted=""
cleanup() {
  # Lazily: Wine's server may still hold the program's files open for a moment.
  [ -z "$mounted" ] || umount -l "$mounted" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: try-portable.sh line $LINENO: $BASH_COMMAND" >&2' ERR

unzip -q "$zip" -d "$work/share"
folder=$(find "$work/share" -mindepth 1 -maxdepth 1 -type d)
[ -f "$folder/KontrolniBroj.exe" ] || fail "the ZIP holds no folder with KontrolniBroj.exe"
# Read-only as a network share is: a read-only bind mount, which stops root too (and
# Wine's server, which opens files for the program). Without the right to mount, the
# folder's write permissions are taken away (root writes regardless): the comparison
# below is then what shows that nothing was written.
chmod -R a-w "$folder"
if mount --bind "$folder" "$folder" 2>/dev/null; then
  mounted=$folder
  mount -o remount,ro,bind "$folder" || fail "the folder could not be made read-only"
  echo "The portable folder is a read-only mount: $folder"
else
  echo "No mount allowed: the portable folder is only without write permissions: $folder"
fi

# shellcheck source=wine-lib.sh
. "$(dirname "$0")/wine-lib.sh"
users="$WINEPREFIX/drive_c/users"
# The folder, and the user's registry without Wine's own keys (its desktop notes its
# state under HKCU\Software\Wine whatever runs).
snapshot() {
  (cd "$folder" && find . -printf '%p %s %T@ %m\n' | sort)
  reg_text 'HKCU\Software' | grep -v '^Windows Registry Editor' |
    awk '/^\[/ { wine = index($0, "[HKEY_CURRENT_USER\\Software\\Wine") == 1 } !wine'
}
before=$(snapshot)
touch "$work/started"

exe=$(winepath -w "$folder/KontrolniBroj.exe")
main_window "$exe"
[ -n "$window" ] || fail "the program started from the read-only folder showed no main window"
sleep 1
echo "The program started from the read-only folder and showed its main window"
end_program

[ "$(snapshot)" = "$before" ] ||
  fail "the program changed its folder or the user's registry: $(diff <(echo "$before") <(snapshot))"
written=$(find "$users" -newer "$work/started" -type f | grep -v -e '/Temp/' || true)
[ -z "$written" ] || fail "the program wrote in the user's folders: $written"
echo "Nothing changed in the folder, the user's registry (HKCU\\Software) or the user's files."

# The file dialog: the emblem's context menu, "Load...", cancelled. Qt notes the
# dialog's state in its user settings; nothing else may change.
main_window "$exe"
[ -n "$window" ] || fail "the program showed no main window the second time"
xdotool windowfocus --sync "$window"; sleep 0.5
xdotool mousemove --window "$window" 90 130 click 3; sleep 0.5
xdotool key l
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Open$' | head -1 || true)
if [ -z "$dialog" ]; then
  # Only the report below hangs on it: the program's own part is checked above.
  echo "NOTE: no file dialog appeared after the emblem's Load...; the registry is compared without it"
else
  xdotool windowfocus --sync "$dialog"; sleep 0.3
  xdotool key Escape; sleep 0.5
fi
end_program
# What the dialog left: the keys added or changed (Qt's settings, and whatever the
# system's own dialog notes); the folder must still be as it was.
after=$(snapshot)
[ "$(grep '^\.' <<<"$after")" = "$(grep '^\.' <<<"$before")" ] ||
  fail "the file dialog's session changed the program's folder"
# Each registry line with its key in front, so that a changed value names its key.
keyed() { awk '/^\[/ { key = $0 } { print key "\t" $0 }'; }
# (diff exits with 1 when it finds a difference: that is not a failure here.)
keys=$({ diff <(keyed <<<"$before") <(keyed <<<"$after") || true; } |
  sed -n 's/^[<>] \(\[[^]]*\]\).*/\1/p' | sort -u | tr '\n' ' ')
echo "After the file dialog, new or changed in the registry: ${keys:-nothing}"
