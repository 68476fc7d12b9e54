# shellcheck shell=bash
# Helpers of the scripts that try the packages under Wine (sourced; they use $work, a
# folder of the calling script's own).
# shellcheck disable=SC2154

# A registry key with its subkeys as UTF-8 text (reg query's own output loses the
# letters outside ASCII); nothing when the key is not there.
reg_text() {
  rm -f "$work/export.reg"
  wine reg export "$1" "$work/export.reg" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r'
}

# main_window PROGRAM.exe: starts the program (a Windows path) and waits up to 30 s for
# its main window. Sets $window to the window's id (empty if none appeared) and
# $program to the Wine process.
main_window() {
  wine "$1" >/dev/null 2>&1 &
  program=$!
  window=""
  local title="Prekršajni sud u Kalnoru KB"
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
}

end_program() {  # ends the program that main_window started
  wine taskkill /f /im KontrolniBroj.exe >/dev/null 2>&1 || true
  wait "$program" 2>/dev/null || true
}
