# Sourced by the scripts that unpack Debian source packages. ensure_deb_src PACKAGE=VERSION
# makes sure apt can fetch that source: when it cannot, source entries are derived from
# the machine's own enabled binary entries, so the source comes from the same archive
# the packages do.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/kontrolni-broj-src
  if apt-get source --print-uris -qq "$1" >/dev/null 2>&1; then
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
