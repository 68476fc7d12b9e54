#!/usr/bin/env bash
# Unpacks the source of Debian's qt6-base (the version of the host Qt) into $1.
# Source entries are derived from the machine's own enabled binary entries, so the
# source comes from the same archive the packages do.
set -euo pipefail
dest=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# shellcheck source=../lib/deb-src.sh
. "$(dirname "$0")/../lib/deb-src.sh"

if [ "$(cat "$dest/.kb-version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi
ensure_deb_src "qt6-base=$version"
work=$(mktemp -d)
chmod 0777 "$work"  # apt downloads as its own user
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -qq --download-only "qt6-base=$version" >/dev/null)
dsc=$(ls "$work"/*.dsc)
dpkg-source --no-check -x "$dsc" "$work/src" >/dev/null
echo "$version" > "$work/src/.kb-version"
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
mv "$work/src" "$dest"
