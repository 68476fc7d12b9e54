#!/usr/bin/env bash
# Installs a Windows build into a folder, stripped, as it ships:
#   install-folder.sh BUILD FOLDER
# strip rewrites a PE file's header and stamps the current time into it, which would
# make every package different; with SOURCE_DATE_EPOCH=0 binutils stamps 0, as the
# linker does (--no-insert-timestamp), so two builds of one commit ship the same bytes.
set -euo pipefail
rm -rf "$2"
SOURCE_DATE_EPOCH=0 cmake --install "$1" --prefix "$2" --strip >/dev/null
