#!/usr/bin/env bash
# Runs a test program on its own virtual X display (Xvfb) managed by openbox, so that
# windows get real frames from a window manager. Usage: with-openbox.sh PROGRAM [ARGS]
# Exits with 77 (the test's SKIP code) when Xvfb or openbox is not installed.
set -euo pipefail

for tool in Xvfb openbox xdpyinfo xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)."
    exit 77
  fi
done

work=$(mktemp -d)
xvfb="" wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
start_xvfb "$work" 1024x768x24 || exit 1
xvfb=$xvfb_pid
export DISPLAY=$xvfb_display

# openbox with its default configuration, nothing from the user's home.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is running once it has announced itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "openbox did not start:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
"$@"
