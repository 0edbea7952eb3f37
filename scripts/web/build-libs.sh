#!/usr/bin/env bash
# Builds the libraries of the web page (SDL2, SDL2_image, FreeType, SDL2_ttf, SDL2_mixer,
# Box2D, SQLite, fmt, spdlog) for WebAssembly from Debian's source packages into PREFIX, once: a later run
# finds PREFIX/.complete and does nothing. Emscripten's own ports download from the internet,
# so they are not used. Libraries that do not need each other build side by side.
#
#   scripts/web/build-libs.sh PREFIX
set -euo pipefail

PREFIX="$1"
[ -f "$PREFIX/.complete" ] && exit 0

JOBS="${PASITO_JOBS:-6}"
WORK="$PREFIX.work"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK/src" "$PREFIX/lib" "$PREFIX/include"
cd "$WORK/src"

# Every object of a page with threads must be built for shared memory. Optimisation goes in
# the Release flags only: configure checks then link without running the wasm optimiser.
export CFLAGS="-pthread" CXXFLAGS="-pthread" LDFLAGS="-pthread"
export EMCC_SKIP_SANITY_CHECK=1

echo "web.sh: fetching Debian sources of the libraries"
apt-get source -q --download-only libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype \
  box2d sqlite3 fmtlib spdlog >"$WORK/apt-source.log" 2>&1 || {
  cat "$WORK/apt-source.log" >&2
  exit 1
}
for archive in *.orig.tar.*; do
  case "$archive" in *.asc | *-ft2demos* | *-ft2docs* | *-www*) continue ;; esac
  tar -xf "$archive"
done

cmake_lib() {  # cmake_lib NAME SOURCE-DIR [CMAKE OPTIONS...]
  local name="$1" src="$2"
  shift 2
  local log="$WORK/$name.log"
  {
    emcmake cmake -S "$src" -B "$WORK/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
      -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$WORK/build/$name" -j "$JOBS" &&
      cmake --install "$WORK/build/$name"
  } >"$log" 2>&1 || {
    echo "web.sh: building $name failed; the end of $log:" >&2
    tail -40 "$log" >&2
    return 1
  }
  echo "web.sh: built $name"
}

sqlite_lib() {
  # SQLite's source tree makes its one-file amalgamation with tclsh on the host; that file
  # is compiled for the page.
  local src host="$WORK/build/sqlite-host"
  src=$(echo "$WORK"/src/sqlite3-*/)
  mkdir -p "$host"
  {
    (cd "$host" && CFLAGS= LDFLAGS= "$src/configure" && make sqlite3.c) &&
      emcc -O2 -pthread -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
        -c "$host/sqlite3.c" -o "$host/sqlite3.o" &&
      emar rcs "$PREFIX/lib/libsqlite3.a" "$host/sqlite3.o" &&
      cp "$host/sqlite3.h" "$PREFIX/include/"
  } >"$WORK/sqlite3.log" 2>&1 || {
    echo "web.sh: building sqlite3 failed; the end of $WORK/sqlite3.log:" >&2
    tail -40 "$WORK/sqlite3.log" >&2
    return 1
  }
  echo "web.sh: built sqlite3"
}

wait_all() {  # waits for every background build; fails when any failed
  local failed=0
  for pid in "$@"; do wait "$pid" || failed=1; done
  return $failed
}

echo "web.sh: building the libraries for the page (a few minutes, once)"
pids=()
# The game opens video and audio only: no joystick, haptic, sensor or HID code in the page.
cmake_lib SDL2 SDL2-* -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_THREADS=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF &
pids+=($!)
cmake_lib freetype freetype-* -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
pids+=($!)
cmake_lib box2d box2d-* -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF &
pids+=($!)
sqlite_lib &
pids+=($!)
# fmt and spdlog compiled once, as on the desktop, rather than header-only in every file of the
# page; they may throw (a bad format string), so they are built for exceptions as the page is.
cmake_lib fmt fmtlib-* -DCMAKE_CXX_FLAGS="-pthread -fexceptions" -DFMT_DOC=OFF -DFMT_TEST=OFF \
  -DFMT_INSTALL=ON &
pids+=($!)
wait_all "${pids[@]}"

pids=()
cmake_lib SDL2_image SDL2_image-* -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
pids+=($!)
cmake_lib SDL2_ttf SDL2_ttf-* -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=OFF &
pids+=($!)
cmake_lib SDL2_mixer SDL2_mixer-* -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON &
pids+=($!)
cmake_lib spdlog spdlog-* -DCMAKE_CXX_FLAGS="-pthread -fexceptions" -DSPDLOG_FMT_EXTERNAL=ON \
  -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_INSTALL=ON &
pids+=($!)
wait_all "${pids[@]}"

rm -rf "$WORK"
touch "$PREFIX/.complete"
echo "web.sh: libraries ready in $PREFIX"
