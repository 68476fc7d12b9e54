#!/usr/bin/env bash
# Writes the pictures the program uses at start-up as bare pixels, so that showing
# them needs no decoding: emblem.rgba from emblem.png, and icons/icon-N.rgba from
# icons/icon-N.png for the window icon's sizes, and icons/nalog/icon-N.rgba for the
# slip window's. Each file holds the picture's rows top to bottom, four bytes a pixel
# in the order red, green, blue, alpha (not premultiplied), with no header: the
# program knows the sizes.
#
# Run by make-emblem.sh, make-icon.sh and make-nalog-icon.sh; by hand after changing a
# PNG, and commit the results. Needs ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert=/usr/bin/convert
[ -x "$convert" ] || { echo "make-pixels: ImageMagick is needed" >&2; exit 1; }

raw() {
  "$convert" "$1" -depth 8 "RGBA:$2"
  echo "wrote $2"
}
raw "$here/emblem.png" "$here/emblem.rgba"
for size in 16 24 32 48 64 128; do
  raw "$here/icons/icon-$size.png" "$here/icons/icon-$size.rgba"
  raw "$here/icons/nalog/icon-$size.png" "$here/icons/nalog/icon-$size.rgba"
done
