#!/usr/bin/env bash
# Runs a command with a Wine prefix for 64-bit Windows programs and an X display
# (Xvfb) set up for it: wine-session.sh COMMAND [ARGUMENTS...]
# The prefix is made once (in $KB_CACHE) and gets the Tahoma and Marlett fonts of
# fonts-wine, which Debian's Wine does not load on its own.
# Wine runs as a virtual desktop filling the display: it frames, places, activates and
# maximises the windows itself, as Windows does, and no X window manager takes part.
# (Under openbox the programs' windows were at the mercy of two window managers at
# once: openbox refuses to maximise a window without a sizing border, after which Wine
# restores it, and its focus fallback after a window is hidden reaches Wine late and
# activates another window in the middle of a test.)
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
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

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
# The desktop is chosen when the server starts its first program: set it, then start
# the server again.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p  # one server for every program of the session
# The first program starts Wine's services, which then live as long as the server:
# started here, they hold none of the command's output pipes open.
wineboot </dev/null >/dev/null 2>&1
"$@"
