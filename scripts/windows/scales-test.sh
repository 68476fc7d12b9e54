#!/usr/bin/env bash
# The windows at the display scales clerks' Windows use, under Wine: for font
# smoothing off (Wine's default) and on (ClearType, Windows' default), and for 96,
# 120, 144 and 192 pixels per inch (100, 125, 150, 200 %), the scale test
# (tst_scales.exe on the windows platform) pictures every window and reads it; the
# plain GDI program (gdi-text.c) draws the same captions at the same sizes, to tell
# what Wine draws so on its own. Run inside scripts/windows/wine-session.sh, with
# WINEPATH reaching Qt's libraries:
#
#   scales-test.sh BUILD_DIR [PICTURES_DIR]      (pictures: BUILD_DIR/scales)
#
# The display's settings are put back as they were found. A run passes only when the
# test ends normally with every window read and passed: a control outside its window,
# a caption cut, a window that does not show or cannot be pictured, a failure before
# any window is read, or a crash fail it. Words run together alone are reported (the
# test's -joined-reported): with Wine's Tahoma (fonts-wine) they come from the font's
# hand-drawn bitmaps at 11 to 16 pixels, Wine's alone (see README, "Display scales
# under Wine"); KB_SCALES_STRICT=1 fails on them too.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shots=${2:-$build/scales}
test_exe=$build/tst_scales.exe
[ -f "$test_exe" ] || { echo "scales-test.sh: $test_exe is not built" >&2; exit 2; }
mkdir -p "$shots"
work=$(mktemp -d)
key='HKCU\Control Panel\Desktop'

# The values as found (empty: not set), put back at the end.
value_of() {
  { wine reg query "$key" /v "$1" 2>/dev/null || true; } | tr -d '\r' |
    awk -v v="$1" '$1 == v { print $2 " " $3 }'
}
declare -A saved
for v in LogPixels FontSmoothing FontSmoothingType; do saved[$v]=$(value_of "$v"); done
restore() {
  for v in LogPixels FontSmoothing FontSmoothingType; do
    if [ -n "${saved[$v]}" ]; then
      read -r type data <<<"${saved[$v]}"
      wine reg add "$key" /v "$v" /t "$type" /d "$data" /f >/dev/null 2>&1 || true
    else
      wine reg delete "$key" /v "$v" /f >/dev/null 2>&1 || true
    fi
  done
  rm -rf "$work"
}
trap restore EXIT

x86_64-w64-mingw32-gcc -O2 -o "$work/gdi-text.exe" "$here/gdi-text.c" -lgdi32 -luser32

# The windows the test reads; each must be reported passed.
windows="frmGlavni frmProvera frmracun frmAbout"
options=(-platform windows)
[ "${KB_SCALES_STRICT:-0}" = 1 ] || options+=(-joined-reported)

# The verdict on one run: LOG (QtTest's plain-text log) and the test's exit status.
# Prints what was wrong and returns 1, or prints the words run together and returns 0.
judge() {
  local log=$1 status=$2 missing=() w
  for w in $windows; do
    grep -aqF "PASS   : TestScales::window($w)" "$log" || missing+=("$w")
  done
  if [ "$status" = 0 ] && [ ${#missing[@]} = 0 ] && grep -aq '^Totals: ' "$log" &&
     ! grep -aq '^FAIL' "$log"; then
    grep -a '^QWARN.*words run together' "$log" | sed 's/^QWARN  : TestScales::window([^)]*) /  /' || true
    return 0
  fi
  echo "  the test ended with status $status; windows not passed: ${missing[*]:-none}"
  if grep -aq '^FAIL' "$log"; then
    grep -aE '^FAIL' "$log" | sed 's/^/  /'
  else
    sed 's/^/  /' "$log"
  fi
  return 1
}

started=$SECONDS
failed=0
for smoothing in off on; do
  if [ "$smoothing" = on ]; then
    wine reg add "$key" /v FontSmoothing /d 2 /f >/dev/null 2>&1
    wine reg add "$key" /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
  else
    wine reg add "$key" /v FontSmoothing /d 0 /f >/dev/null 2>&1
    wine reg add "$key" /v FontSmoothingType /t REG_DWORD /d 1 /f >/dev/null 2>&1
  fi
  wine "$work/gdi-text.exe" "$work/gdi.bmp" >"$shots/gdi-smoothing-$smoothing.txt" 2>/dev/null
  convert "$work/gdi.bmp" "$shots/gdi-smoothing-$smoothing.png"
  for dpi in 96 120 144 192; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    out="$shots/smoothing-$smoothing"
    status=0
    sh "$here/../../tests/support/wine-qtest.sh" "$test_exe" "${options[@]}" -shots "$out" \
      >"$work/log" 2>&1 || status=$?
    at="smoothing $smoothing, $dpi dpi"
    if ! judge "$work/log" "$status" >"$work/verdict"; then
      echo "$at: FAIL"
      failed=1
    elif [ -s "$work/verdict" ]; then
      echo "$at: every window in place, its texts whole; words run together (Wine's Tahoma):"
    else
      echo "$at: every window reads right"
    fi
    cat "$work/verdict"
  done
done
echo "Scale check under Wine in $((SECONDS - started)) s; pictures in $shots"
echo "The plain GDI program (gdi-text.c) with smoothing off, then on: captions whose words"
echo "ran together, and sizes where Wine draws \"j\" away from the box it reports:"
grep -hE "JOINED|MOVED" "$shots"/gdi-smoothing-off.txt "$shots"/gdi-smoothing-on.txt |
  sed 's/^/  /' || echo "  none"
exit "$failed"
