#!/usr/bin/env bash
# Builds Pasito with AddressSanitizer + UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# One compiler cache for every clone of the project: paths inside the tree are made relative.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD_DIR="${PASITO_TEST_BUILD_DIR:-build/test}"
JOBS="${PASITO_JOBS:-$(nproc)}"
# -O1 -g1: line tables only, so a sanitizer report still names file and line, at about two
# thirds of the compile time of -O2 -g (the tests need no full debug info; docs/ci.md).
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DPASITO_SANITIZE=ON \
  -DPASITO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "$@"
