#!/usr/bin/env bash
# Installs every Debian package Pasito needs to build, test and run; with `fuzz`, what
# scripts/fuzz.sh needs as well (clang and its libFuzzer runtime).
# Idempotent: packages already present are left alone.
#   --web  also what the web page needs (scripts/web.sh): Emscripten, Chromium, and the
#          source packages of the libraries it builds for the page.
set -euo pipefail

WEB=0
[ "${1:-}" = "--web" ] && WEB=1

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-format git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core libfontconfig-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libspdlog-dev libfmt-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth python3
)
if [ "$WEB" = 1 ]; then
  # node-acorn comes with emscripten; tcl makes SQLite's one-file source; npm fetches the
  # browser test's DevTools client (the nodejs of some machines carries its own npm).
  PACKAGES+=(emscripten chromium tcl dpkg-dev fontconfig)
  command -v npm >/dev/null || PACKAGES+=(npm)
fi
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# The web build fetches library sources with `apt-get source`: the same archive as the
# binary packages, as deb-src.
updated=0
if [ "$WEB" = 1 ] && ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/pasito-deb-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      $SUDO tee /etc/apt/sources.list.d/pasito-deb-src.list >/dev/null
  fi
  $SUDO apt-get update -q
  updated=1
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

[ "$updated" = 1 ] || $SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
