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
# leaves the Windows part out). Qt for Windows and the other libraries the Windows
# part builds on are built in the background from the start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
windows=1
[ "${KB_SKIP_WINDOWS:-0}" != 1 ] || windows=0
prepared=
if [ "$windows" = 1 ]; then
  bash scripts/install-deps.sh --windows
  # The archive mirror of the project's machines serves qrencode's upstream tarball but
  # not Debian's part of it (qrencode_4.1.1-1.debian.tar.xz): the test command builds
  # that one without Debian's patches (the bill and THIRD-PARTY.txt say so); the
  # Windows build alone refuses to. Set KB_ALLOW_UNPATCHED_SOURCE= (empty) to refuse here too.
  export KB_ALLOW_UNPATCHED_SOURCE=${KB_ALLOW_UNPATCHED_SOURCE-qrencode}
  export KB_CACHE=${KB_CACHE:-/var/cache/kontrolni-broj}
  # What the Windows part builds on (scripts/windows/prepare.sh: the QR libraries,
  # GoogleTest and Qt for Windows, the first time a long build) is built meanwhile, at
  # the lowest priority: it gets the processor time the Linux part leaves unused (its
  # tests and fuzz runs leave a core idle much of the time) and takes none from it.
  # In a process group of its own, ended with the test command; its output in
  # $prepared/log.
  prepared=$(mktemp -d)
  setsid nice -n 19 bash scripts/windows/prepare.sh >"$prepared/log" 2>&1 &
  preparing=$!
  trap 'kill -- -"$preparing" 2>/dev/null || true; rm -rf "$prepared"' EXIT
fi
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

if [ "$windows" = 1 ]; then
  started=$SECONDS
  if ! wait "$preparing"; then
    tail -60 "$prepared/log" >&2
    echo "FAIL: Qt for Windows, GoogleTest or the QR libraries were not built" >&2
    exit 1
  fi
  echo "Waited $((SECONDS - started)) s for the Windows part's libraries:" \
    "$(grep -h '^Qt for Windows' "$prepared/log" || echo 'Qt for Windows was kept')"
  # The Windows part signs what it ships and checks the signatures. Without the
  # court's certificate it signs with a throwaway one made for this run (in the
  # folder above, removed at the end), which is never shipped or kept.
  if [ -z "${KB_SIGN_PFX:-}" ]; then
    export KB_SIGN_PFX=$prepared/throwaway.pfx
    KB_SIGN_PASSWORD=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    export KB_SIGN_PASSWORD
    bash scripts/windows/throwaway-certificate.sh "$KB_SIGN_PFX"
  fi
  bash scripts/build-windows.sh
fi
