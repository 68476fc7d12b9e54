#!/usr/bin/env bash
# The Debian package is reproducible: made twice from the commit checked out (HEAD), in
# two fresh clones in two folders of different names, one after the other (so at two
# times), under two time zones, the two .deb files are byte-identical. (Both are made
# under umask 022: CPack 3.25 writes the .deb's members with the modes the umask gives
# its own files, which dpkg-deb would not.)
# Where they differ it shows where: diffoscope's report when diffoscope is installed,
# else the files of the two unpacked packages that differ and their listings.
# Only what the package holds is built (no tests, no benchmarks). Called by
# scripts/test.sh after scripts/package-test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git rev-parse HEAD)

# package FOLDER TZ: clones HEAD into FOLDER, builds and packages it there.
package() {
  local dir=$1
  git init -q "$dir"
  git -C "$dir" fetch -q --depth=1 "$PWD" "$commit"
  git -C "$dir" checkout -q FETCH_HEAD
  (
    umask 022
    export TZ=$2
    cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DKB_BUILD_TESTS=OFF -DKB_BUILD_BENCH=OFF >"$dir.log"
    cmake --build "$dir/build" >>"$dir.log"
    cd "$dir/build" && cpack -G DEB >>"$dir.log"
  ) || { tail -40 "$dir.log" >&2; echo "FAIL: the package was not made in $dir" >&2; exit 1; }
}
package "$work/a" UTC
package "$work/second-clone" Pacific/Kiritimati
first=$(ls "$work"/a/build/package/kontrolni-broj_*.deb)
second=$(ls "$work"/second-clone/build/package/kontrolni-broj_*.deb)
sha256sum "$first" "$second" | sed "s|$work/||"

if ! cmp -s "$first" "$second"; then
  echo "FAIL: the package made twice from $commit differs:" >&2
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$first" "$second" | head -200 >&2 || true
  else
    for side in a second-clone; do
      deb=$(ls "$work/$side"/build/package/kontrolni-broj_*.deb)
      mkdir "$work/$side.unpacked"
      dpkg-deb -R "$deb" "$work/$side.unpacked"
      ar tv "$deb" >"$work/$side.members"
      dpkg-deb -c "$deb" >"$work/$side.listing"
    done
    cmp "$first" "$second" >&2 || true
    diff "$work/a.members" "$work/second-clone.members" >&2 || true
    diff "$work/a.listing" "$work/second-clone.listing" >&2 || true
    diff -r "$work/a.unpacked" "$work/second-clone.unpacked" >&2 || true
    echo "(install diffoscope for a closer look)" >&2
  fi
  exit 1
fi
echo "The package $(basename "$first") made twice from ${commit:0:12} is byte-identical" \
     "($((SECONDS - started)) s)"
