#!/usr/bin/env bash
# Runs a command with a Wine prefix for 64-bit Windows programs and an X display
# (Xvfb with openbox) set up for it: wine-session.sh COMMAND [ARGUMENTS...]
# The prefix is made once (in $KB_CACHE) and gets the Tahoma and Marlett fonts of
# fonts-wine, which Debian's Wine does not load on its own.
set -euo pipefail
cache=${KB_CACHE:-/var/cache/kontrolni-broj}
export WINEPREFIX=${WINEPREFIX:-$cache/wine64}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="

display=":$(( 200 + RANDOM % 300 ))"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$(( ${display#:} + 1 ))"; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot --init >/dev/null 2>&1
  wineserver -w
fi
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
  [ -f "$fonts/$font" ] || cp "/usr/share/wine/fonts/$font" "$fonts/"
done
wineserver -p  # one server for every program of the session
# The first program starts Wine's services, which then live as long as the server:
# started here, they hold none of the command's output pipes open.
wineboot </dev/null >/dev/null 2>&1
"$@"
