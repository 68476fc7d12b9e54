#!/usr/bin/env bash
# Builds Kontrolni Broj and runs every test through CTest (the monkey test and the
# no-side-effects check among them); makes the Debian package, installs it, starts the
# installed program and removes the package again (scripts/package-test.sh); makes the
# package twice from two clones and compares (scripts/reproducible-test.sh); runs the
# tests again built with AddressSanitizer and UndefinedBehaviorSanitizer; runs each
# fuzz target for a minute; then builds it for Windows, runs the same tests under Wine
# and tries the Windows installer (KB_SKIP_WINDOWS=1 leaves the Windows part out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default "$@"
bash scripts/package-test.sh
bash scripts/reproducible-test.sh

cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"

bash fuzz/run.sh

if [ "${KB_SKIP_WINDOWS:-0}" != 1 ]; then
  bash scripts/build-windows.sh
fi
