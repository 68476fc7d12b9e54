#!/usr/bin/env bash
# Unpacks the source of a Debian source package, with Debian's patches applied, into DEST.
# Usage: debian-source.sh SOURCE VERSION DEST (DEST is kept while VERSION is the same).
# VERSION is tried first, then the archive's other versions of the same upstream
# release that are newer (a security update replaces the one the host's packages came
# from, and the archive keeps only the newest). For each: the source package as apt
# fetches it; when the mirror serves the upstream tarball but not Debian's part, the
# .debian.tar.* of that version from the archive's pool (the other pool when the
# security archive lacks it), checked against the archive's checksum, and the patches
# of its quilt series applied. When no version can be had with Debian's patches the
# build stops, unless KB_ALLOW_UNPATCHED_SOURCE lets the upstream tarball alone be built
# (1 for every source package, or a list of their names such as "qrencode libpng1.6"):
# for a machine whose mirror lacks Debian's part; the bill then says so.
# What was unpacked is recorded in DEST/.kb-provenance/: debian-version (the Debian
# version built), patches ("applied", "none in the package" or "NOT applied"),
# applied-patches (one a line) and copyright (debian/copyright).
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
chmod 0777 "$work" # apt downloads as its own user
trap 'rm -rf "$work"' EXIT

upstream=${version#*:}
upstream=${upstream%-*}
candidates=("$version")
while read -r other; do
  other_upstream=${other#*:}
  if [ "${other_upstream%-*}" = "$upstream" ] && dpkg --compare-versions "$other" gt "$version"; then
    candidates+=("$other")
  fi
done < <(apt-cache showsrc "$source_package" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -r -V)

# fetch URL FILE SHA256: downloads through apt's own transport, checks the checksum.
fetch() {
  /usr/lib/apt/apt-helper download-file "$1" "$2" >/dev/null 2>&1 &&
    echo "$3  $2" | sha256sum -c --status
}

# The .debian.tar.* of VERSION from the pool of either archive, its patches applied to
# the upstream tarball already fetched.
from_pool() {
  local candidate=$1 dir=$2 url file sum
  read -r url file _ sum < <(apt-get source --print-uris -qq "$source_package=$candidate" 2>/dev/null |
    grep "\.debian\.tar\." | tr -d "'") || return 1
  sum=${sum#SHA256:}
  local orig
  orig=$(ls "$dir"/*.orig.tar.* 2>/dev/null | head -1) || true
  [ -n "$orig" ] || return 1
  local other=${url/\/debian-security\/pool\/updates\//\/debian\/pool\/}
  [ "$other" != "$url" ] || other=${url/\/debian\/pool\//\/debian-security\/pool\/updates\/}
  fetch "$url" "$dir/$file" "$sum" || fetch "$other" "$dir/$file" "$sum" || return 1
  rm -rf "$work/src" && mkdir "$work/src"
  tar -xf "$orig" -C "$work/src" --strip-components=1
  tar -xf "$dir/$file" -C "$work/src"
  mkdir -p "$work/src/.pc"
  : > "$work/src/.pc/applied-patches"
  local series=$work/src/debian/patches/series name level
  [ -f "$series" ] || return 0
  while read -r name level; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] || continue
    patch -d "$work/src" -s -f --no-backup-if-mismatch "${level:--p1}" \
      -i "debian/patches/$name" || { echo "error: $source_package $candidate: $name does not apply" >&2; return 1; }
    echo "$name" >> "$work/src/.pc/applied-patches"
  done < "$series"
}

built='' patches=''
for candidate in "${candidates[@]}"; do
  dir=$work/$candidate
  mkdir -p "$dir" && chmod 0777 "$dir"
  (cd "$dir" && apt-get source -qq --download-only "$source_package=$candidate") >/dev/null 2>&1 || true
  dsc=$(ls "$dir"/*.dsc 2>/dev/null | head -1 || true)
  if [ -n "$dsc" ] && rm -rf "$work/src" && dpkg-source --no-check -x "$dsc" "$work/src" >/dev/null 2>&1; then
    built=$candidate
    break
  fi
  if from_pool "$candidate" "$dir"; then
    echo "$source_package $candidate: Debian's part fetched from the archive's pool" >&2
    built=$candidate
    break
  fi
  echo "$source_package $candidate: the archive serves no Debian source of it" >&2
done
if [ -n "$built" ]; then
  if [ -s "$work/src/.pc/applied-patches" ]; then
    patches=applied
  else
    patches="none in the package"
  fi
else
  orig=$(ls "$work"/*/*.orig.tar.* 2>/dev/null | head -1 || true)
  allowed=" ${KB_ALLOW_UNPATCHED_SOURCE:-} "
  if [ -z "$orig" ] || ! { [ "$allowed" = " 1 " ] || [[ ${allowed//,/ } == *" $source_package "* ]]; }; then
    echo "error: $source_package: no Debian source with Debian's patches (security fixes) could be" \
      "fetched for ${candidates[*]}; the build stops rather than ship it without them." \
      "Set KB_ALLOW_UNPATCHED_SOURCE=$source_package (or 1 for all) to build the upstream source" \
      "alone (the bill of materials then says so)." >&2
    exit 1
  fi
  echo "warning: $source_package: KB_ALLOW_UNPATCHED_SOURCE: only the upstream source" \
    "$(basename "$orig") is built; Debian's patches are NOT applied" >&2
  rm -rf "$work/src" && mkdir "$work/src"
  tar -xf "$orig" -C "$work/src" --strip-components=1
  built=$version # its upstream tarball, without Debian's part
  patches="NOT applied"
fi
mkdir -p "$work/src/.kb-provenance"
echo "$built" > "$work/src/.kb-provenance/debian-version"
echo "$patches" > "$work/src/.kb-provenance/patches"
cp "$work/src/.pc/applied-patches" "$work/src/.kb-provenance/applied-patches" 2>/dev/null ||
  : > "$work/src/.kb-provenance/applied-patches"
if [ -f "$work/src/debian/copyright" ]; then
  cp "$work/src/debian/copyright" "$work/src/.kb-provenance/copyright"
fi
echo "$source_package $built: Debian's patches $patches" >&2
echo "$version" > "$work/src/.kb-version"
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
mv "$work/src" "$dest"
