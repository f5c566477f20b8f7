#!/usr/bin/env bash
# Rasterises the game's pictures into content/art: the Fluent emoji listed in
# tools/art/emoji.txt (from the MIT-licensed npm package fluentui-emoji, "modern" style) and
# our own SVGs in tools/art/svg at their own size. The PNGs are committed, so building and
# playing need neither npm nor rsvg-convert; run this only to change the art.
# Needs: npm, rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/art"
version=1.3.0
mkdir -p "$out"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
npm install --silent --no-save --no-audit --no-fund --prefix "$work" "fluentui-emoji@$version" >/dev/null
icons="$work/node_modules/fluentui-emoji/icons/modern"

count=0
while read -r name size file; do
  [[ -z "${name:-}" || "$name" == \#* ]] && continue
  svg="$icons/$name.svg"
  [[ -f "$svg" ]] || { echo "no emoji named $name in fluentui-emoji $version" >&2; exit 1; }
  rsvg-convert -w "$size" -h "$size" --keep-aspect-ratio "$svg" -o "$out/$file"
  count=$((count + 1))
done < "$root/tools/art/emoji.txt"

for svg in "$root"/tools/art/svg/*.svg; do
  rsvg-convert "$svg" -o "$out/$(basename "${svg%.svg}").png"
  count=$((count + 1))
done
echo "wrote $count pictures to $out"
