#!/usr/bin/env bash
# Builds Kontrolni Broj and starts it. Without a display it starts the program on a
# virtual X display, saves a picture of the main window and ends it again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target KontrolniBroj

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/KontrolniBroj
fi

echo "No display found: starting Kontrolni Broj on a virtual X display (Xvfb)."
shot="$PWD/build/screenshot.png"
display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
app=""
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY="$display" QT_QPA_PLATFORM=xcb build/KontrolniBroj &
app=$!
window=""
for _ in $(seq 100); do
  window=$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null |
           awk '/"Prekršajni sud u Kalnoru KB"/ {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "The main window did not appear." >&2
  exit 1
fi
sleep 1
DISPLAY="$display" import -window "$window" "$shot"
kill "$app"; wait "$app" 2>/dev/null || true
echo "The program started and showed its main window; its picture is in $shot"
