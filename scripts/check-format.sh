#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says, with Debian 12's
# clang-format (14): names every file that is not, and exits with 1. To lay them out:
#   find engine qr platform ui nalog cli fuzz bench tests main.cpp -name '*.cpp' -o -name '*.h' |
#     xargs clang-format -i
# (tests/.clang-format leaves the tests out: their tables are laid out by hand.)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find engine qr platform ui nalog cli fuzz bench tests main.cpp \
  \( -name '*.cpp' -o -name '*.h' \) | sort)
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "not laid out as .clang-format says: $f" >&2
  done
  exit 1
fi
echo "C++ sources laid out as .clang-format says (${#files[@]} files)"
