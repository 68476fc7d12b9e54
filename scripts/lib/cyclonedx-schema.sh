#!/usr/bin/env bash
# Prints the folder of the CycloneDX JSON schemas (bom-1.5 with the SPDX and JSF schemas
# it refers to), taken from the npm package @cyclonedx/cyclonedx-library (its res/schema/,
# pinned below) and kept in CACHE_DIR. Usage: cyclonedx-schema.sh CACHE_DIR
set -euo pipefail
version=10.3.0
dir="$1/cyclonedx-library-$version"
if [ ! -f "$dir/.kb-complete" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack -q --silent "@cyclonedx/cyclonedx-library@$version" >/dev/null)
  tar -xzf "$work"/cyclonedx-cyclonedx-library-$version.tgz -C "$work" package/res/schema
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$work"/package/res/schema/*.schema.json "$dir/"
  touch "$dir/.kb-complete"
fi
echo "$dir"
