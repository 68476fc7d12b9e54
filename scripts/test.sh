#!/usr/bin/env bash
# Builds Kontrolni Broj and runs every test through CTest (the monkey test and the
# no-side-effects check among them); runs them again built with AddressSanitizer and
# UndefinedBehaviorSanitizer; runs each fuzz target for a minute; then builds it for
# Windows, runs the same tests under Wine and tries the Windows installer
# (KB_SKIP_WINDOWS=1 leaves the Windows part out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default "$@"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"

bash fuzz/run.sh

if [ "${KB_SKIP_WINDOWS:-0}" != 1 ]; then
  bash scripts/build-windows.sh
fi
