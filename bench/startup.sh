#!/usr/bin/env bash
# Start-up of the program against the floor window (floor_window.cpp): both are
# started alternately on one Xvfb under one D-Bus session bus, each run measured by
# startup_watch from exec to the main window mapped, and the resident memory read
# once the window has been up for a moment. Prints each program's medians, the
# ratio of the times and the difference of the memory. Run by hand, not by CTest.
#
#   bench/startup.sh [BUILD_DIR] [RUNS] [PROGRAM]
#
# (defaults: build, 15, KontrolniBroj; at least 11 runs). PROGRAM is the program's path
# in BUILD_DIR: nalog/KontrolniBrojNalog measures the slip window (with no presets).
#
# Needs Xvfb and dbus-daemon (scripts/install-deps.sh --bench).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-15}
name=${3:-KontrolniBroj}
[ "$runs" -ge 11 ] || { echo "startup.sh: at least 11 runs each" >&2; exit 2; }
program=$build/$name
floor=$build/bench/floor_window
watch=$build/bench/startup_watch
for f in "$program" "$floor" "$watch"; do
  [ -x "$f" ] || { echo "startup.sh: $f is not built" >&2; exit 2; }
done

# One session bus for the whole run: restart this script under dbus-run-session.
if [ -z "${KB_STARTUP_BUS:-}" ]; then
  KB_STARTUP_BUS=1 exec dbus-run-session -- bash "$0" "$build" "$runs" "$name"
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../scripts/lib/xvfb.sh
. "$here/../scripts/lib/xvfb.sh"
start_xvfb "$work" || exit 1
xvfb=$xvfb_pid
export DISPLAY=$xvfb_display

# The same surroundings for both: the X platform, no scaling, a runtime folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb KB_NALOG_CONF=/nonexistent
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORMTHEME

settle=300
measure() { "$watch" "$settle" "$1" >>"$2" 2>>"$work/errors" || { cat "$work/errors" >&2; exit 1; }; }
# One unrecorded run each fills the file caches.
measure "$program" "$work/warm"
measure "$floor" "$work/warm"
for i in $(seq "$runs"); do
  # Alternating, the order turned round every run (ABBA), so a drift of the machine
  # weighs on both alike.
  if [ $((i % 2)) -eq 1 ]; then
    measure "$program" "$work/program"; measure "$floor" "$work/floor"
  else
    measure "$floor" "$work/floor"; measure "$program" "$work/program"
  fi
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p_ms=$(cut -d' ' -f1 "$work/program" | median); f_ms=$(cut -d' ' -f1 "$work/floor" | median)
p_kib=$(cut -d' ' -f3 "$work/program" | median); f_kib=$(cut -d' ' -f3 "$work/floor" | median)
p_map=$(cut -d' ' -f2 "$work/program" | median); f_map=$(cut -d' ' -f2 "$work/floor" | median)
p_cpu=$(cut -d' ' -f4 "$work/program" | median); f_cpu=$(cut -d' ' -f4 "$work/floor" | median)
awk -v runs="$runs" -v pm="$p_ms" -v fm="$f_ms" -v pk="$p_kib" -v fk="$f_kib" \
    -v pa="$p_map" -v fa="$f_map" -v pc="$p_cpu" -v fc="$f_cpu" -v settle="$settle" 'BEGIN {
  printf "%d runs each, medians (time: exec to the main window mapped; memory: VmRSS %d ms later)\n", runs, settle
  printf "  program       %8.2f ms  %8.2f MiB  (at the map %.2f MiB)\n", pm, pk / 1024, pa / 1024
  printf "  floor window  %8.2f ms  %8.2f MiB  (at the map %.2f MiB)\n", fm, fk / 1024, fa / 1024
  printf "  ratio %.3f, memory difference %+.2f MiB (at the map %+.2f MiB)\n", pm / fm, (pk - fk) / 1024, (pa - fa) / 1024
  printf "  processor time to the map: program %.2f ms, floor %.2f ms, ratio %.3f\n", pc, fc, pc / fc
}'
if [ -n "${KB_STARTUP_RAW:-}" ]; then
  echo "program runs (ms, KiB at the map, KiB settled, processor ms):"; cat "$work/program"
  echo "floor runs:"; cat "$work/floor"
fi
