#!/usr/bin/env bash
# Rebuilds the three 256 x 256 app icons of the cross-promotion tests from the game's own SVGs
# (tools/art/svg), each on a coloured square: a moon, a star and a heart.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/../../../../tools/art/svg
rsvg-convert -w 256 -h 256 -b '#2a3f8f' "$svg/moon-open.svg" -o "$here/icon-moon.png"
rsvg-convert -w 256 -h 256 -b '#ffd8e8' "$svg/star.svg" -o "$here/icon-star.png"
rsvg-convert -w 256 -h 256 -b '#ffe3ef' "$svg/kiss.svg" -o "$here/icon-heart.png"
