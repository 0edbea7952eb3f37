#!/usr/bin/env bash
# Builds Pasito and starts the game. Extra arguments go to the game (for example
# --data-dir DIR or --lang Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# One compiler cache for every clone of the project: paths inside the tree are made relative.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD_DIR="${PASITO_BUILD_DIR:-build/release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASITO_BUILD_TESTS=OFF \
  -DPASITO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "${PASITO_JOBS:-$(nproc)}" --target pasito
exec "$BUILD_DIR/app/pasito" "$@"
