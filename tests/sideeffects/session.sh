#!/usr/bin/env bash
# Starts the real program on a private Xvfb display under
#   strace -ff -e trace=file,network,process
# and drives a short session with xdotool: the verification window, a JMBG checked
# (its result box answered), the calculation window, the About window from the menu,
# "Kraj rada". Fails on any file opened for writing, created or removed, any folder
# created, any socket other than a local one, and any program started.
#
#   session.sh PROGRAM nobus   the machine has no session bus
#   session.sh PROGRAM bus     a session bus runs (the program should still use it)
#
# With a third argument "nalog", PROGRAM is the slip window (kontrolni-broj-nalog),
# given the presets of a file: a slip is typed, its code copied to the clipboard (read
# back by CLIPBOARD_READER, the fourth argument, and compared with the slip's payload),
# a new slip begun, and the program ended by a signal (the window has no command to
# end). The program must end as the session ends it: by "Kraj rada" with status 0, the
# slip window by the signal; a crash would skip what it writes at shutdown.
#
#   session.sh PROGRAM nobus nalog CLIPBOARD_READER
set -euo pipefail
program=$(readlink -f "$1")
mode=${2:-nobus}
session=${3:-main}
clipboard_reader=${4:-}
if [ "$session" = nalog ] && [ ! -x "$clipboard_reader" ]; then
  echo "session.sh: the slip's session needs the clipboard reader" >&2
  exit 2
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
start_xvfb "$work" || exit 1
pids+=("$xvfb_pid")
display=$xvfb_display

# A clean environment: a home of its own, private as Debian makes homes (nothing may
# appear in it), no runtime folder.
mkdir -m 700 "$work/home"
env_vars=(DISPLAY="$display" HOME="$work/home" USER="$(id -un)" PATH=/usr/bin:/bin LANG=C.UTF-8)
if [ "$mode" = bus ]; then
  bus=$(env -i "${env_vars[@]}" dbus-daemon --session --fork --print-address=1 --print-pid=1 \
        --nopidfile | head -2)
  address=$(echo "$bus" | sed -n 1p)
  pids+=("$(echo "$bus" | sed -n 2p)")
  env_vars+=(DBUS_SESSION_BUS_ADDRESS="$address")
fi

if [ "$session" = nalog ]; then
  printf 'primalac=BUDŽET REPUBLIKE SRBIJE\nracun=840-743324843-18\n' >"$work/nalog.conf"
  env_vars+=(KB_NALOG_CONF="$work/nalog.conf")
fi

# One file for each thread (-ff): a call another thread interrupts would otherwise be
# split over two lines, its result away from its name.
env -i "${env_vars[@]}" strace -ff -qq -e trace=file,network,process -o "$work/trace" \
  "$program" >"$work/program.log" 2>&1 &
strace_pid=$!
pids+=($strace_pid)

x() { DISPLAY="$display" xdotool "$@"; }
window() { timeout 20 env DISPLAY="$display" xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
keys() { x key --delay 30 "$@"; sleep 0.3; }

drive_main() {
  main=$(window "Prekršajni sud u Kalnoru KB")
  x windowfocus --sync "$main"; sleep 0.5
  keys Return                                   # "Provera", focused at the start
  provera=$(window "Kontrola ispravnosti")
  x windowfocus --sync "$provera"; sleep 0.3
  keys Tab Tab                                  # past "Kraj" and the tabs, into the JMBG field
  x type --delay 30 1234567890125; sleep 0.2
  keys Tab Return                               # "Proveri"
  box=$(window "Information")
  x windowfocus --sync "$box"; sleep 0.2
  keys Return
  x windowfocus --sync "$main"; sleep 0.3
  keys Tab Return                               # "Kontrolni broj"
  window "Izračunavanje Kontrolnog Broja" >/dev/null
  x windowfocus --sync "$main"; sleep 0.3
  keys alt+i Return                             # "Info", "O Programu"
  window "O Programu" >/dev/null
  x windowfocus --sync "$main"; sleep 0.3
  keys Tab Return                               # "Kraj rada"
}

# The slip: the payer on two lines, the amount and the reference; "Kopiraj kod" (Alt+N,
# the first entry), "Novi nalog" (its last); then the end. The code on the clipboard
# carries everything typed, each in its field (the button is disabled while the slip
# is wrong): it tells that the keys landed where they were meant to and that the copy
# ran.
expected_payload=$'K:PR|V:01|C:1|R:840000074332484318|N:BUDŽET REPUBLIKE SRBIJE|I:RSD5000,00|P:PERA PERIC\r\nNEMANJINA 4|SF:253|RO:9792116312314'
copied=
drive_nalog() {
  slip=$(window "Nalog za uplatu")
  x windowfocus --sync "$slip"; sleep 0.5
  x type --delay 30 "PERA PERIC"; keys Return
  x type --delay 30 "NEMANJINA 4"; keys Tab Tab Tab Tab
  x type --delay 30 "5000"; keys Tab Tab
  x type --delay 30 "97-92-116312314"; sleep 0.3
  keys alt+n Return
  # (The clipboard is the program's own until it ends: read it while it runs.)
  copied=$(env -i DISPLAY="$display" HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 \
           timeout 20 "$clipboard_reader" 2>"$work/clipboard.log"; echo .) || true
  copied=${copied%.}
  keys alt+n Up Return
  kill "$(DISPLAY="$display" xdotool getwindowpid "$slip")"
}

drive_$session
for _ in $(seq 100); do kill -0 "$strace_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$strace_pid" 2>/dev/null; then
  echo "FAIL: the program did not end"; cat "$work/program.log"; exit 1
fi
# strace ends as the program did: with its status, or by the signal that ended it.
ended=0
wait "$strace_pid" || ended=$?

cat "$work"/trace.* >"$work/trace"
status=0
report() { echo "FAIL: $1"; sed 's/^/    /' <<<"$2" | head -20; status=1; }

if [ "$session" = nalog ]; then
  expected_status=$((128 + 15))  # SIGTERM, as sent
  [ "$copied" = "$expected_payload" ] ||
    report "the clipboard does not hold the slip's code" \
      "$(printf 'expected %q\nfound    %q\n' "$expected_payload" "$copied"; cat "$work/clipboard.log")"
else
  expected_status=0
fi
[ "$ended" = "$expected_status" ] ||
  report "the program ended with status $ended, not $expected_status" "$(cat "$work/program.log")"

# Opened for writing, created, removed, renamed, linked; folders made. Writing to the
# terminal's and the null device is no file of the machine's.
writes=$(grep -E '(open|openat|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)' "$work/trace" \
         | grep -vE '"/dev/(null|tty|pts/[0-9]+)"|= -1 E' || true)
[ -z "$writes" ] || report "files opened for writing" "$writes"
changes=$(grep -E '\b(mkdir|mkdirat|unlink|unlinkat|rename|renameat2?|link|linkat|symlink|symlinkat|rmdir|mknod|mknodat|truncate)\(' "$work/trace" \
          | grep -v '= -1 E' || true)
[ -z "$changes" ] || report "files or folders created, removed or renamed" "$changes"
sockets=$(grep -E '\bsocket\(' "$work/trace" | grep -v 'AF_UNIX' || true)
[ -z "$sockets" ] || report "sockets other than local ones" "$sockets"
execs=$(grep -E '\bexecve\(' "$work/trace" | grep -vF "execve(\"$program\"" || true)
[ -z "$execs" ] || report "programs started" "$execs"
[ -z "$(ls -A "$work/home")" ] || report "left in the home folder" "$(cd "$work/home" && find .)"
if grep -q 'XDG_RUNTIME_DIR\|runtime directory' "$work/program.log"; then
  report "warnings about the runtime folder" "$(cat "$work/program.log")"
fi
if [ "$mode" = bus ] && ! grep -qE "connect\(.*${address#unix:}" "$work/trace" \
     && ! grep -qE 'connect\(.*sun_path=@?"/tmp/dbus-' "$work/trace"; then
  report "the program never reached the session bus (accessibility)" "$(grep connect "$work/trace")"
fi
[ "$status" = 0 ] && echo "no side effects ($mode): $(wc -l <"$work/trace") calls traced"
exit "$status"
