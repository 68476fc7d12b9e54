#!/usr/bin/env bash
# Regenerates KontrolniBroj.ico, the application icon, from emblem.png: eight
# square images of 128, 96, 72, 64, 48, 32, 24 and 16 pixels, 32 bits per pixel,
# each the emblem scaled to fit and centred on transparency. Also writes the
# desktop's icon set into icons/ (see the end).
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

# The desktop's icon set: a square scalable picture (emblem.svg with its view
# box widened to a square about the same centre) and PNGs rendered from it at
# the sizes a desktop asks for. Needs rsvg-convert (librsvg2-bin).
if ! command -v rsvg-convert >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
fi
icons=$here/icons
mkdir -p "$icons"
read -r vx vy vw vh < <(sed -n '1s/.*viewBox="\([^"]*\)".*/\1/p' "$here/emblem.svg")
square=$(awk -v x="$vx" -v y="$vy" -v w="$vw" -v h="$vh" 'BEGIN {
  s = (w > h) ? w : h
  printf "%.2f %.2f %.2f %.2f", x - (s - w) / 2, y - (s - h) / 2, s, s }')
sed -e "1s|width=\"221\" height=\"324\" viewBox=\"[^\"]*\"|width=\"256\" height=\"256\" viewBox=\"$square\"|" \
  "$here/emblem.svg" > "$icons/icon.svg"
grep -q "viewBox=\"$square\"" "$icons/icon.svg" || { echo "make-icon: could not set the viewBox" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --background-color none "$icons/icon.svg" \
    | "$convert" - -strip -define png:exclude-chunks=date,time "PNG32:$icons/icon-$size.png"
done
echo "wrote $icons"
bash "$here/make-pixels.sh"
