#!/usr/bin/env bash
# Renders the program icon (packaging/icons/quarvex.svg) into the PNG sizes of
# the freedesktop hicolor theme. The PNGs are committed; run this again only
# when the SVG changes (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
  convert -background none -density $((72 * size / 64)) quarvex.svg -resize "${size}x${size}" \
          -depth 8 -strip "quarvex-${size}.png"
done
