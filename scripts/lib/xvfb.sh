# Sourced by the scripts and tests that need a private virtual X display.
#
#   start_xvfb WORK [SCREEN]
#
# Starts Xvfb (screen SCREEN, 1280x1024x24 unless given; no TCP) on a display it picks
# itself among the free ones, logging to WORK/xvfb.log. Xvfb writes the display's
# number once it accepts clients; then xvfb_display (":N") and xvfb_pid are set. On
# failure it prints Xvfb's log and returns 1. The caller kills xvfb_pid when done.
start_xvfb() {
  local work=$1 screen=${2:-1280x1024x24} fd
  exec {fd}>"$work/display"
  Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {fd}>&-
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  xvfb_display=":$(head -n1 "$work/display")"
}
