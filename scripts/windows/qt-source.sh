#!/usr/bin/env bash
# Unpacks the source of Debian's qt6-base (the version of the host Qt) into $1.
# Source entries are derived from the machine's own enabled binary entries, so the
# source comes from the same archive the packages do.
set -euo pipefail
dest=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

ensure_deb_src() {
  local list=/etc/apt/sources.list.d/kontrolni-broj-src
  if apt-get source --print-uris -qq "qt6-base=$version" >/dev/null 2>&1; then
    return
  fi
  local f
  : > "$list.sources.tmp"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$list.sources" ] && continue
    # deb822 stanzas that list binary packages: the same stanza for sources.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         $0 ~ /(^|\n)Types:([^\n]*[ \t])?deb([ \t][^\n]*)?(\n|$)/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >> "$list.sources.tmp"
  done
  mv "$list.sources.tmp" "$list.sources"
  : > "$list.list.tmp"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && [ "$f" != "$list.list" ] || continue
    # One-line entries: the same line for sources.
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$list.list.tmp"
  done
  mv "$list.list.tmp" "$list.list"
  apt-get update -qq
}

if [ "$(cat "$dest/.kb-version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi
ensure_deb_src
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
