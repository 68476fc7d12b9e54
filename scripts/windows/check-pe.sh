#!/usr/bin/env bash
# Reads every program and library of an installation folder (objdump -p) and fails
# when one lacks ASLR (DYNAMIC_BASE), high-entropy ASLR (HIGH_ENTROPY_VA) or DEP
# (NX_COMPAT), or imports a library that is neither in the folder itself (where
# Windows looks first for a program's libraries) nor one of Windows' own below: a
# missing run-time library is found here before a clerk finds it. Every file must also
# carry no time in its header and export table, so that a rebuild gives the same
# bytes: all that the project builds (its programs, Qt, libqrencode) is linked with
# --no-insert-timestamp and stripped with SOURCE_DATE_EPOCH=0; the compiler's run-time
# libraries keep in their export tables the fixed date Debian built them with.
# Usage: check-pe.sh FOLDER
set -euo pipefail
folder=$1
objdump=x86_64-w64-mingw32-objdump

# Windows' own libraries that the program, Qt and the MinGW run-time use, all in
# System32 of every 64-bit Windows 10 and 11; and the API sets (api-ms-win-*).
system_dlls="advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll
  d2d1.dll d3d9.dll d3d11.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll
  kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll
  opengl32.dll rpcrt4.dll secur32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll
  user32.dll userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll
  wtsapi32.dll"
system_dlls=" $(tr -s ' \n' '  ' <<<"$system_dlls") "

shipped=$(find "$folder" -maxdepth 1 -type f -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
# The export-table stamp a run-time library of the compiler has as Debian's package
# ships it (Debian's fixed build date), looked up by the library's name.
debian_stamp() {
  local path
  path=$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")
  [ -f "$path" ] && $objdump -p "$path" | sed -n 's/^Time\/Date stamp[[:space:]]*//p'
}

problems=()
count=0
while IFS= read -r -d '' file; do
  name=${file#"$folder"/}
  # (In UTC: objdump shows the header's time in the local zone, and 0 must read as 0.)
  headers=$(TZ=UTC $objdump -p "$file")
  for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || problems+=("$name: no $flag")
  done
  while read -r dll; do
    lower=${dll,,}
    case "$lower" in api-ms-win-*) continue ;; esac
    [[ $system_dlls == *" $lower "* ]] && continue
    grep -qxF "$lower" <<<"$shipped" && continue
    problems+=("$name: imports $dll, which is neither shipped nor part of Windows")
  done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
  grep -qxP 'Time/Date\t+Thu Jan  1 00:00:00 1970' <<<"$headers" ||
    problems+=("$name: a link time in its header ($(grep -m1 '^Time/Date' <<<"$headers" | tr -s '\t' ' '))")
  stamp=$(sed -n 's/^Time\/Date stamp[[:space:]]*//p' <<<"$headers")
  if [ -n "$stamp" ] && [ "$stamp" != 0 ] && [ "$stamp" != "$(debian_stamp "$(basename "$name")")" ]; then
    problems+=("$name: a link time in its export table ($stamp)")
  fi
  count=$((count + 1))
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)

# An empty or missing folder is no installation.
[ "$count" -gt 0 ] || problems+=("no program or library in $folder")
if [ ${#problems[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "Hardening: $count programs and libraries with ASLR (high entropy) and DEP and no link time (but Debian's own run-time libraries); every library they import is shipped or part of Windows."
