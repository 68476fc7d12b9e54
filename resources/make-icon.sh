#!/usr/bin/env bash
# Regenerates KontrolniBroj.ico, the application icon, from emblem.png: eight
# square images of 128, 96, 72, 64, 48, 32, 24 and 16 pixels, 32 bits per pixel,
# each the emblem scaled to fit and centred on transparency.
#
# Installs ImageMagick itself when it is missing. Not part of the build: run it
# by hand after changing the emblem and commit the icon.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
in=${1:-$here/emblem.png}
out=${2:-$here/KontrolniBroj.ico}

if [ ! -x /usr/bin/convert ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends imagemagick
fi
convert=/usr/bin/convert

images=()
for size in 128 96 72 64 48 32 24 16; do
  images+=( "(" "$in" -filter Lanczos -resize "${size}x${size}"
            -background none -gravity center -extent "${size}x${size}"
            -type TrueColorAlpha ")" )
done
"$convert" "${images[@]}" -strip "ICO:$out"
echo "wrote $out"
