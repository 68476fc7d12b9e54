#!/usr/bin/env bash
# Installs the Windows installer silently under Wine, as an IT service rolls it out
# (/S), starts the installed program, checks that its main window appears, saves a
# picture of it and uninstalls silently again. Run inside wine-session.sh.
# Usage: try-installer.sh INSTALLER.exe PICTURE.png
set -euo pipefail
installer=$1
picture=$2
folder="$WINEPREFIX/drive_c/Program Files/Kontrolni Broj"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kontrolni Broj"
title="Prekršajni sud u Kalnoru KB"
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "Installing $(basename "$installer") silently (/S)"
wine "$installer" /S
[ -f "$folder/KontrolniBroj.exe" ] || fail "KontrolniBroj.exe was not installed"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller was installed"
[ -f "$menu/Kontrolni Broj.lnk" ] || fail "no Start-menu entry: $(ls -R "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" 2>&1)"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KontrolniBroj' \
  /v DisplayName | grep -q "Kontrolni Broj" || fail "the uninstall entry is missing"
echo "Installed: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"

wine 'C:\Program Files\Kontrolni Broj\KontrolniBroj.exe' &
program=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the installed program showed no main window"
sleep 1
import -window root "$picture"
echo "The installed program showed its main window; its picture is in $picture"
wine taskkill /f /im KontrolniBroj.exe >/dev/null 2>&1 || true
wait "$program" 2>/dev/null || true

echo "Uninstalling silently (/S)"
wine "$folder/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait until the folder is gone.
for _ in $(seq 300); do
  [ -e "$folder/KontrolniBroj.exe" ] || [ -e "$menu" ] || break
  sleep 0.1
done
[ ! -e "$folder/KontrolniBroj.exe" ] || fail "the program is still installed after uninstalling"
[ ! -e "$menu" ] || fail "the Start-menu entry is still there after uninstalling"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KontrolniBroj' >/dev/null 2>&1; then
  fail "the uninstall entry is still there"
fi
echo "Installed, started and uninstalled: all as expected."
