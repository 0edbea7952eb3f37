#!/usr/bin/env bash
# The game as a web page, in build/web/ (index.html, .js, .wasm, .worker.js, and index.data:
# the content and the font, preloaded into the page's file system).
#
#   ./scripts/web.sh          builds the page
#   ./scripts/web.sh --serve  builds it and serves it on 127.0.0.1 (prints the address;
#                             PASITO_WEB_PORT picks the port, else any free one)
#   ./scripts/web.sh --test   builds it and plays it in headless Chromium
#                             (scripts/web/browser-test.mjs; screenshots in build/web-test/)
#
# Installs what it needs from Debian's archive (scripts/install-deps.sh --web) and keeps the
# libraries it builds for the page in a cache (PASITO_WEB_CACHE, else ~/.cache/pasito-web).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=build
case "${1:-}" in
  "") ;;
  --serve) mode=serve ;;
  --test) mode=test ;;
  *)
    echo "usage: $0 [--serve | --test]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh --web

JOBS="${PASITO_JOBS:-$(nproc)}"
export PASITO_JOBS="$JOBS"
# Emscripten's JavaScript optimiser needs Debian's acorn on the module path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Debian's emscripten runs on Debian's python: a python3 found earlier on the PATH (a pyenv
# shim) only adds start-up time to each of the thousands of compiler calls.
export EMSDK_PYTHON="${EMSDK_PYTHON:-/usr/bin/python3}"
export EMCC_SKIP_SANITY_CHECK=1
CACHE="${PASITO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pasito-web}"

# The libraries are rebuilt when the compiler or the recipe changes.
key=$( (emcc --version | head -1; cat scripts/web/build-libs.sh) | sha256sum | cut -c1-16)
PREFIX="$CACHE/libs-$key"
scripts/web/build-libs.sh "$PREFIX"

echo "web.sh: building the page"
if [ ! -f build/web/build.ninja ]; then
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPASITO_BUILD_TESTS=OFF -DPASITO_BUILD_BENCH=OFF -DPASITO_WEB_PREFIX="$PREFIX" >/dev/null
else
  cmake -S . -B build/web -DPASITO_WEB_PREFIX="$PREFIX" >/dev/null
fi
cmake --build build/web -j "$JOBS" --target pasito

for f in build/web/index.wasm build/web/index.data build/web/index.js; do
  printf 'web.sh: %-24s %6s KB, %6s KB gzip\n' "$f" $(($(stat -c %s "$f") / 1024)) \
    $(($(gzip -9c "$f" | wc -c) / 1024))
done

case "$mode" in
  serve) exec node scripts/web/serve.mjs build/web "${PASITO_WEB_PORT:-0}" ;;
  test)
    # The DevTools client only: puppeteer-core downloads no browser; Debian's chromium runs.
    CLIENT="$CACHE/node-client"
    if [ ! -d "$CLIENT/node_modules/puppeteer-core" ]; then
      mkdir -p "$CLIENT"
      npm install --prefix "$CLIENT" --no-audit --no-fund --loglevel=error puppeteer-core@24.8.2
    fi
    NODE_PATH="$CLIENT/node_modules:$NODE_PATH" exec node scripts/web/browser-test.mjs \
      build/web build/web-test
    ;;
esac
