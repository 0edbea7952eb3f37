# Sourced by the contact-sheet scripts: compiles the sheet maker into OUT_DIR and sets `bin`.
#   build_contact_sheet OUT_DIR
build_contact_sheet() {
  mkdir -p "$1"
  bin="$1/contact_sheet"
  cc -O1 -Wall -Wextra -o "$bin" "$(dirname "${BASH_SOURCE[0]}")/contact_sheet.c" \
    $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
}
