#!/usr/bin/env bash
# Builds what the Windows build builds on, into $KB_CACHE (/var/cache/kontrolni-broj
# unless set), each only where the cache lacks it: the QR libraries, Qt for Windows and
# GoogleTest. scripts/build-windows.sh asks for each again and finds it kept;
# scripts/test.sh runs this while the Linux part runs. The two that fetch Debian
# sources with apt come first: apt is done with minutes before the Linux part
# installs its package.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${KB_CACHE:-/var/cache/kontrolni-broj}
bash "$here/build-qrlibs.sh" "$cache"
bash "$here/build-qt.sh" "$cache"
bash "$here/build-gtest.sh" "$cache"
