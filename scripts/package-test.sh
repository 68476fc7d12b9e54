#!/usr/bin/env bash
# The Debian package, made from the default build (build/) and tried on this machine:
# cpack makes the .deb, its bill of materials is made beside it (debian-bill.py) and
# checked against CycloneDX's schema, and lintian checks it (no error, no warning, and no tag about
# hardening, info tags included); apt-get installs it; the installed desktop
# entry and metainfo are validated; the installed kontrolni-broj is started on a private
# Xvfb display under strace, and must show its main window, open Wine's Tahoma where
# fonts-wine installs it and show no box about a missing font; then the package is
# purged again. Called by scripts/test.sh after the default build's tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
started=$SECONDS
app_id=rs.sud.kalnor.KontrolniBroj
tahoma=/usr/share/wine/fonts/tahoma.ttf

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$build/package"
(cd "$build" && cpack -G DEB)
deb=$(ls "$PWD/$build"/package/kontrolni-broj_*.deb)
# Its bill of materials beside it: the package and the Debian packages it depends on.
python3 scripts/lib/debian-bill.py "$deb" "${deb%.deb}.cdx.json"
/usr/bin/python3 scripts/lib/check-cyclonedx.py \
  "$(bash scripts/lib/cyclonedx-schema.sh "${KB_CACHE:-/var/cache/kontrolni-broj}")" "${deb%.deb}.cdx.json"
# Info tags included (-I): none may say that a binary lacks a hardening flag.
lintian -I --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) |
  tee "$build/package/lintian.txt"
! grep -q 'hardening' "$build/package/lintian.txt" || fail "lintian: a binary is built without hardening"

work=$(mktemp -d)
pids=()
if dpkg-query -W -f='${Status}' kontrolni-broj 2>/dev/null | grep -q 'install ok installed'; then
  echo "Note: kontrolni-broj was installed before; it is replaced and purged at the end."
fi
cleanup() {
  for pid in "${pids[@]}"; do pkill -P "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq kontrolni-broj >/dev/null || true
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$deb"

[ "$(command -v kontrolni-broj)" = /usr/bin/kontrolni-broj ] || fail "kontrolni-broj is not the installed command"
[ "$(command -v kontrolni-broj-nalog)" = /usr/bin/kontrolni-broj-nalog ] || fail "kontrolni-broj-nalog is not installed"
desktop-file-validate "/usr/share/applications/$app_id.desktop"
desktop-file-validate "/usr/share/applications/${app_id}Nalog.desktop"
grep -qx 'Name=Nalog za uplatu (IPS QR)' "/usr/share/applications/${app_id}Nalog.desktop" ||
  fail "the slip program's menu entry is not named \"Nalog za uplatu (IPS QR)\""
# The slip program's printing module where the program looks for it, with its libraries.
stampa=/usr/bin/../lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/kontrolni-broj/libkontrolni-broj-stampa.so
[ -f "$stampa" ] || fail "no printing module $stampa"
! ldd "$stampa" | grep -q 'not found' || fail "the printing module misses a library"
nm -D --defined-only "$stampa" | grep -qw kb_stampaj_nalog || fail "the printing module has no entry point"
[ -f /usr/share/man/man1/kontrolni-broj-nalog.1.gz ] || fail "no manual page of kontrolni-broj-nalog"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
for icon in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -f "/usr/share/icons/hicolor/$icon/apps/$app_id.png" ] || fail "no $icon icon"
  [ -f "/usr/share/icons/hicolor/$icon/apps/${app_id}Nalog.png" ] || fail "no $icon icon of the slip program"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
[ "$(dpkg-query -S "$tahoma" | cut -d: -f1)" = fonts-wine ] || fail "$tahoma is not fonts-wine's"

# The installed program on a display of its own, with a home of its own.
# shellcheck source=lib/xvfb.sh
. scripts/lib/xvfb.sh
start_xvfb "$work" || fail "no virtual X display"
pids+=("$xvfb_pid")
display=$xvfb_display
mkdir -m 700 "$work/home"
env -i DISPLAY="$display" HOME="$work/home" USER="$(id -un)" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  strace -f -qq -e trace=openat -o "$work/trace" kontrolni-broj >"$work/program.log" 2>&1 &
pids+=($!)

find_window() { DISPLAY="$display" xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
main=$(timeout 30 env DISPLAY="$display" xdotool search --sync --onlyvisible \
         --name '^Prekršajni sud u Kalnoru KB$' | head -1) || true
[ -n "$main" ] || { cat "$work/program.log" >&2; fail "the main window did not appear"; }
sleep 1   # room for a box queued at start-up to appear
DISPLAY="$display" import -window "$main" "$build/package/installed.png"
[ -z "$(find_window 'Kontrolni Broj')" ] || fail "the program says a font is missing"
grep -Eq "openat\(.*\"$tahoma\", O_RDONLY[^)]*\) = [0-9]+$" "$work/trace" ||
  fail "the program did not open $tahoma"
kill "$(DISPLAY="$display" xdotool getwindowpid "$main")"

# The installed slip program shows its window.
env -i DISPLAY="$display" HOME="$work/home" USER="$(id -un)" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  KB_NALOG_CONF=/nonexistent kontrolni-broj-nalog >"$work/nalog.log" 2>&1 &
pids+=($!)
slip=$(timeout 30 env DISPLAY="$display" xdotool search --sync --onlyvisible \
         --name '^Nalog za uplatu$' | head -1) || true
[ -n "$slip" ] || { cat "$work/nalog.log" >&2; fail "the slip window did not appear"; }
DISPLAY="$display" import -window "$slip" "$build/package/installed-nalog.png"
kill "$(DISPLAY="$display" xdotool getwindowpid "$slip")"

trap - EXIT
cleanup
! dpkg-query -W -f='${Status}' kontrolni-broj 2>/dev/null | grep -q 'install ok installed' ||
  fail "kontrolni-broj is still installed"
[ ! -e /usr/bin/kontrolni-broj ] || fail "/usr/bin/kontrolni-broj is still there"
[ ! -e /usr/bin/kontrolni-broj-nalog ] || fail "/usr/bin/kontrolni-broj-nalog is still there"
echo "The package $(basename "$deb") installs, starts with Wine's Tahoma and is purged again" \
     "($((SECONDS - started)) s); the installed main window is in $build/package/installed.png"
