#!/usr/bin/env bash
# Contact sheets of the app's SVG art, rasterised by SDL_image's nanosvg (what the game uses),
# each picture in colour above its greyscale copy.
#   tools/art_preview/art_preview.sh [OUT_DIR] [CELL]
# Writes OUT_DIR/{levels_ui,categories_stages,backgrounds}.png (default OUT_DIR build/art_preview).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build/art_preview}"
cell="${2:-160}"
. "$here/build_contact_sheet.sh"
build_contact_sheet "$out"

c="$root/content"
shopt -s nullglob
small=("$c"/Images/*.svg)
for f in "$c"/sprites/ui/*.svg; do
  case "$f" in *_background.svg | */category_*.svg) ;; *) small+=("$f") ;; esac
done
icons=("$c"/sprites/ui/category_*.svg)
for f in "$c"/sprites/stages/*.svg; do
  case "$f" in *_background.svg) ;; *) icons+=("$f") ;; esac
done
wide=("$c"/sprites/ui/*_background.svg "$c"/sprites/stages/*_background.svg)

status=0
sheet() { # NAME CELL COLUMNS FILES...
  local name="$1" size="$2" cols="$3"
  shift 3
  if [ $# -eq 0 ]; then return 0; fi
  "$bin" "$out/$name.png" "$size" "$cols" "$@" || status=1
}
sheet levels_ui "$cell" 8 "${small[@]}"
sheet categories_stages "$cell" 6 "${icons[@]}"
sheet backgrounds $((cell * 2)) 4 "${wide[@]}"
exit $status
