#!/usr/bin/env bash
# Unpacks the source of a Debian source package into DEST.
# Usage: debian-source.sh SOURCE VERSION DEST (DEST is kept while VERSION is the same).
# When that version cannot be had, the archive's current one is taken; when the
# archive serves the upstream tarball but not Debian's changes (a mirror that lacks
# them), the upstream tarball alone is unpacked, and a warning says so.
# Source entries are derived from the machine's own enabled binary entries, so the
# source comes from the same archive the packages do.
set -euo pipefail
source_package=$1 version=$2 dest=$3

# shellcheck source=../lib/deb-src.sh
. "$(dirname "$0")/../lib/deb-src.sh"

if [ "$(cat "$dest/.kb-version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi
ensure_deb_src "$source_package=$version"
work=$(mktemp -d)
chmod 0777 "$work"  # apt downloads as its own user
trap 'rm -rf "$work"' EXIT
(cd "$work" && { apt-get source -qq --download-only "$source_package=$version" ||
                 apt-get source -qq --download-only "$source_package"; } >/dev/null 2>&1) || true
dsc=$(ls "$work"/*.dsc 2>/dev/null | head -1 || true)
if [ -z "$dsc" ] || ! dpkg-source --no-check -x "$dsc" "$work/src" >/dev/null 2>&1; then
  orig=$(ls "$work"/*.orig.tar.* 2>/dev/null | head -1 || true)
  if [ -z "$orig" ]; then
    echo "error: no source of $source_package could be fetched" >&2
    exit 1
  fi
  echo "warning: $source_package: only the upstream source $(basename "$orig") could be fetched; Debian's changes are not applied" >&2
  rm -rf "$work/src"
  mkdir "$work/src"
  tar -xf "$orig" -C "$work/src" --strip-components=1
fi
echo "$version" > "$work/src/.kb-version"
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
mv "$work/src" "$dest"
