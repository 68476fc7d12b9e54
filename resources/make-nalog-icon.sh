#!/usr/bin/env bash
# Makes the icon of the slip program (kontrolni-broj-nalog): a white payment slip with
# three lines of writing and a QR code, as icons/nalog/icon.svg and PNGs of 16 to 256
# pixels, and KontrolniBrojNalog.ico (16 to 256 pixels) for the Windows program and its
# Start-menu entry. The code is a real one, made by the command (build/cli/kontrolni-broj-cli).
# Not part of the build: run it by hand after changing it and commit the icons.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/cli/kontrolni-broj-cli}
out=$here/icons/nalog
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" ips --racun 840-743324843-18 --primalac 'NALOG ZA UPLATU' --iznos 1 \
  --png "$work/code.png" --piksela 1 --svg "$work/code.svg" >/dev/null
side=$(identify -format '%w' "$work/code.png")
path=$(sed -n 's/.*<path fill="#000000" d="\([^"]*\)".*/\1/p' "$work/code.svg")

# The slip 240 × 168 at (8, 44), the code 116 pixels a side at its right.
cat >"$out/icon.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="11" y="47" width="234" height="162" rx="14" fill="#ffffff" stroke="#3b5b7a" stroke-width="6"/>
  <rect x="28" y="84" width="84" height="12" rx="4" fill="#8a9aab"/>
  <rect x="28" y="122" width="84" height="12" rx="4" fill="#8a9aab"/>
  <rect x="28" y="160" width="60" height="12" rx="4" fill="#c0392b"/>
  <svg x="122" y="70" width="116" height="116" viewBox="0 0 $side $side" shape-rendering="crispEdges">
    <path fill="#000000" d="$path"/>
  </svg>
</svg>
SVG

convert -size 256x256 xc:none \
  -fill '#ffffff' -stroke '#3b5b7a' -strokewidth 6 -draw 'roundrectangle 11,47 245,209 14,14' \
  -stroke none -fill '#8a9aab' -draw 'roundrectangle 28,84 112,96 4,4' \
  -draw 'roundrectangle 28,122 112,134 4,4' \
  -fill '#c0392b' -draw 'roundrectangle 28,160 88,172 4,4' \
  \( "$work/code.png" -filter point -resize 116x116 \) -geometry +122+70 -composite \
  -depth 8 -strip -define png:exclude-chunks=date,time "PNG32:$out/icon-256.png"
for size in 16 24 32 48 64 128; do
  convert "$out/icon-256.png" -filter Lanczos -resize "${size}x${size}" -depth 8 -strip \
    -define png:exclude-chunks=date,time "PNG32:$out/icon-$size.png"
done
convert "$out"/icon-{16,24,32,48,64,128,256}.png -strip "ICO:$here/KontrolniBrojNalog.ico"
echo "wrote $out and $here/KontrolniBrojNalog.ico"
bash "$here/make-pixels.sh"
