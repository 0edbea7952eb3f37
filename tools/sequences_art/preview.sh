#!/usr/bin/env bash
# Contact sheets of the sequences board art, one per stage (every element in colour above its
# greyscale copy), rasterised by SDL_image's nanosvg like the game, plus the end-of-level parts.
#   tools/sequences_art/preview.sh [OUT_DIR] [CELL]
# Writes OUT_DIR/<stage>.png and OUT_DIR/end.png (default OUT_DIR build/art_preview/sequences).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build/art_preview/sequences}"
cell="${2:-120}"
. "$root/tools/art_preview/build_contact_sheet.sh"
build_contact_sheet "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"

# The element pictures from the script that draws them, so a new one shows up here too.
elements="$(python3 "$here/make_art.py" --list)"
status=0
for folder in "$root"/content/sprites/sequences/stages/*/; do
  stage="$(basename "$folder")"
  files=()
  for e in $elements; do files+=("$folder$e.svg"); done
  "$bin" "$out/$stage.png" "$cell" 8 "${files[@]}" || status=1
done
"$bin" "$out/end.png" "$cell" 8 "$root"/content/sprites/sequences/end/*.svg || status=1
exit $status
