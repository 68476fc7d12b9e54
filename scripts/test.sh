#!/usr/bin/env bash
# Checks the C++ sources' layout (scripts/check-format.sh), builds Kontrolni Broj and
# runs every test through CTest (the monkey test and the
# no-side-effects check among them); makes the Debian package, installs it, starts the
# installed program and removes the package again (scripts/package-test.sh); makes the
# package twice from two clones and compares (scripts/reproducible-test.sh); runs the
# tests again built with AddressSanitizer and UndefinedBehaviorSanitizer; runs each
# fuzz target for a minute; then builds it for Windows, runs the same tests under Wine
# and makes, signs (with a throwaway certificate unless KB_SIGN_PFX is set), checks
# and tries the Windows Installer package and the portable ZIP (KB_SKIP_WINDOWS=1
# leaves the Windows part out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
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
  # The Windows part signs what it ships and checks the signatures. Without the
  # court's certificate it signs with a throwaway one made for this run, which is
  # never shipped or kept.
  if [ -z "${KB_SIGN_PFX:-}" ]; then
    bash scripts/install-deps.sh --windows
    signing=$(mktemp -d)
    trap 'rm -rf "$signing"' EXIT
    export KB_SIGN_PFX=$signing/throwaway.pfx
    KB_SIGN_PASSWORD=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    export KB_SIGN_PASSWORD
    bash scripts/windows/throwaway-certificate.sh "$KB_SIGN_PFX"
  fi
  # The archive mirror of the project's machines serves qrencode's upstream tarball but
  # not Debian's part of it (qrencode_4.1.1-1.debian.tar.xz): the test command builds
  # that one without Debian's patches (the bill and THIRD-PARTY.txt say so); the
  # Windows build alone refuses to. Set KB_ALLOW_UNPATCHED_SOURCE= (empty) to refuse here too.
  KB_ALLOW_UNPATCHED_SOURCE=${KB_ALLOW_UNPATCHED_SOURCE-qrencode} bash scripts/build-windows.sh
fi
