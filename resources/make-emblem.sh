#!/usr/bin/env bash
# Regenerates emblem.png (and emblem.svg, emblem@2x.png and emblem.rgba), the picture
# on the main window: the coat of arms of
# the Republic of Serbia on a transparent 221 x 324 canvas, 8 bits per channel
# with alpha. The drawing comes from the flag of Serbia in the npm package
# flag-icons (MIT licence, see LICENSES.md); the flag's three fields and its
# clip path are removed so that only the coat of arms is left.
#
# Installs what it needs itself (librsvg2-bin, imagemagick, npm) and works in a
# temporary folder. Not part of the build: run it by hand and commit the PNG.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
version=${FLAG_ICONS_VERSION:-7.6.0}
out=${1:-$here/emblem.png}

missing=()
command -v rsvg-convert >/dev/null || missing+=(librsvg2-bin)
[ -x /usr/bin/convert ] || missing+=(imagemagick)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
convert=/usr/bin/convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack "flag-icons@$version" --silent >/dev/null)
tar -xzf "$work/flag-icons-$version.tgz" -C "$work" package/flags/4x3/rs.svg

# Drop the clip path and the white, blue and red fields (full-width rectangles
# 900, 600 and 300 units high); what remains is the crowned shield and eagle.
sed -e '/<clipPath/,/<\/clipPath>/d' \
    -e 's/ clip-path="url(#rs-a)"//' \
    -e '/d="M0 0h1350v[369]00H0z"/d' \
    "$work/package/flags/4x3/rs.svg" > "$work/arms.svg"
if grep -q 'M0 0h1350v' "$work/arms.svg" || grep -q 'clip-path=' "$work/arms.svg"; then
  echo "make-emblem: rs.svg of flag-icons $version is not laid out as expected" >&2
  exit 1
fi

# The same drawing as a scalable picture, for sharp rendering at any scale and
# for the desktop icon: the viewBox is the drawing's trimmed bounding box (read
# off a render at 10 px per unit), widened about its centre to 221 : 324 so
# that it covers exactly what emblem.png shows.
rsvg-convert --width 6400 --keep-aspect-ratio --background-color none \
  -o "$work/box.png" "$work/arms.svg"
read -r bw bh bx by < <("$convert" "$work/box.png" -trim -format '%w %h %X %Y' info: | tr -d '+'; echo)
viewbox=$(awk -v w="$bw" -v h="$bh" -v x="$bx" -v y="$by" 'BEGIN {
  w /= 10; h /= 10; x /= 10; y /= 10
  if (w / h < 221 / 324) { nw = h * 221 / 324; x -= (nw - w) / 2; w = nw }
  else { nh = w * 324 / 221; y -= (nh - h) / 2; h = nh }
  printf "%.2f %.2f %.2f %.2f", x, y, w, h }')
svg=$(dirname "$out")/emblem.svg
sed -e "1s|id=\"flag-icons-rs\" viewBox=\"0 0 640 480\"|width=\"221\" height=\"324\" viewBox=\"$viewbox\"|" \
    -e '/<defs>/,/<\/defs>/d' "$work/arms.svg" > "$svg"
grep -q "viewBox=\"$viewbox\"" "$svg" || { echo "make-emblem: could not set the viewBox" >&2; exit 1; }
echo "wrote $svg"

# Render large, cut away the empty margin, then fit into 221 x 324 (aspect kept)
# and centre on transparency. No time stamps, so a rerun gives the same file.
rsvg-convert --width 3200 --keep-aspect-ratio --background-color none \
  -o "$work/arms.png" "$work/arms.svg"
"$convert" "$work/arms.png" -trim +repage \
  -filter Lanczos -resize 221x324 \
  -background none -gravity center -extent 221x324 \
  -strip -define png:exclude-chunks=date,time \
  "PNG32:$out"
echo "wrote $out"

# Twice as fine, for screens of higher pixel density: the scalable picture rendered
# straight at 442 x 648 (its view box is what emblem.png shows).
fine=$(dirname "$out")/emblem@2x.png
rsvg-convert --width 442 --height 648 --background-color none "$svg" \
  | "$convert" - -strip -define png:exclude-chunks=date,time "PNG32:$fine"
echo "wrote $fine"
if [ "$out" = "$here/emblem.png" ]; then bash "$here/make-pixels.sh"; fi
