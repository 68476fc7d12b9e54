#!/usr/bin/env bash
# Start-up of the Windows build against the floor window (floor_window.cpp, built for
# Windows here), both started alternately under Wine on one Xvfb with one running
# Wine server, each run measured by startup_watch from exec to the main window
# mapped. Prints the medians and their ratio. Run by hand, not by CTest; the Windows
# build must be there (scripts/build-windows.sh), and the Linux one for the watcher.
#
#   bench/startup-wine.sh [RUNS] [PROGRAM]    (default 15, at least 11; KontrolniBroj.exe)
#
# PROGRAM is a program of the installed folder: KontrolniBrojNalog.exe measures the
# slip window (with no presets: an empty configuration file named for it).
#
# No window manager runs: a window manager reparents the windows it frames, and the
# watcher sees the map of top-level windows only. Memory is not compared: what Wine
# reports is Wine's as much as the program's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
runs=${1:-15}
program=${2:-KontrolniBroj.exe}
[ "$runs" -ge 11 ] || { echo "startup-wine.sh: at least 11 runs each" >&2; exit 2; }
watch=$root/build/bench/startup_watch
installed=$root/build-windows/install
for f in "$watch" "$installed/$program"; do
  [ -e "$f" ] || { echo "startup-wine.sh: $f is not built" >&2; exit 2; }
done
cache=${KB_CACHE:-/var/cache/kontrolni-broj}
# The Qt the Windows build was made with.
qt=$(sed -n 's/^KB_QT_PREFIX:PATH=//p' "$root/build-windows/CMakeCache.txt" 2>/dev/null)
[ -d "$qt/include" ] || { echo "startup-wine.sh: no Qt for Windows in build-windows" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Both programs from one folder: the same Qt libraries and plug-ins, loaded alike.
cp -r "$installed" "$work/app"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -mwindows "$here/floor_window.cpp" \
  -I"$qt/include" -I"$qt/include/QtCore" -I"$qt/include/QtGui" -I"$qt/include/QtWidgets" \
  -L"$qt/lib" -lQt6EntryPoint -lQt6Widgets -lQt6Gui -lQt6Core -lshell32 \
  -o "$work/app/floor_window.exe" 2>/dev/null

# shellcheck source=../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
start_xvfb "$work" || exit 1
xvfb=$xvfb_pid
export DISPLAY=$xvfb_display
export WINEPREFIX=${WINEPREFIX:-$cache/wine64} WINEARCH=win64 WINEDEBUG=-all
# Each program's windows straight on the X display, not in the virtual desktop the
# tests run in (scripts/windows/wine-session.sh).
wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
wineboot </dev/null >/dev/null 2>&1

cd "$work/app"
measure() { "$watch" 300 wine "$1" >>"$2" 2>>"$work/errors" || { cat "$work/errors" >&2; exit 1; }; }
: >"$work/empty.conf"
export KB_NALOG_CONF=$work/empty.conf
measure "$program" "$work/warm"
measure floor_window.exe "$work/warm"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    measure "$program" "$work/program"; measure floor_window.exe "$work/floor"
  else
    measure floor_window.exe "$work/floor"; measure "$program" "$work/program"
  fi
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p=$(cut -d' ' -f1 "$work/program" | median); f=$(cut -d' ' -f1 "$work/floor" | median)
spread() { cut -d' ' -f1 "$1" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.0f-%.0f", lo, hi }'; }
awk -v runs="$runs" -v p="$p" -v f="$f" -v ps="$(spread "$work/program")" -v fs="$(spread "$work/floor")" 'BEGIN {
  printf "Under Wine, %d runs each, medians (exec to the main window mapped)\n", runs
  printf "  program       %8.1f ms  (%s)\n", p, ps
  printf "  floor window  %8.1f ms  (%s)\n", f, fs
  printf "  ratio %.3f\n", p / f
}'
