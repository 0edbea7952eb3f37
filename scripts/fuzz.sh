#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan + UBSan) and runs each one for
# SECONDS (default 60), starting from seeds taken from the shipped content. A finding (a
# crash, a sanitizer report, a leak, an input slower than 30 s, an abort from a target's own
# check) fails the script; its input is kept in build/fuzz/findings/.
#   scripts/fuzz.sh [SECONDS]      PASITO_JOBS: build jobs   PASITO_FUZZ_CORES: targets at once
set -euo pipefail
cd "$(dirname "$0")/.."
PER_TARGET="${1:-60}"
bash scripts/install-deps.sh fuzz
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD_DIR="${PASITO_FUZZ_BUILD_DIR:-build/fuzz}"
JOBS="${PASITO_JOBS:-$(nproc)}"
# The sanitizer test build's flags (scripts/test.sh): reports keep file and line.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_COMPILER=clang++-14 -DPASITO_SANITIZE=ON -DPASITO_FUZZ=ON \
  -DPASITO_BUILD_TESTS=OFF -DPASITO_BUILD_BENCH=OFF >/dev/null
TARGETS=()
for src in fuzz/fuzz_*.cpp; do TARGETS+=("$(basename "$src" .cpp)"); done
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${TARGETS[@]}"

# Seeds: fresh copies of the shipped content each run, so they follow the content.
SEEDS="$BUILD_DIR/seeds"
rm -rf "$SEEDS"
seed() {  # seed TARGET FILE...
  mkdir -p "$SEEDS/$1"
  local target="$1"
  shift
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$SEEDS/$target/$(echo "$f" | tr '/' '_')"; done
  return 0
}
seed fuzz_sequences_level content/levels/[123]/*/*.json
seed fuzz_basic_level content/levels/0/*/*.json
seed fuzz_remote_values content/config/*.json
seed fuzz_ad_settings content/config/*.json
seed fuzz_csv content/texts.csv
seed fuzz_event_log
seed fuzz_program_text
seed fuzz_picture
# Program texts: the reference solutions of the shipped levels, one file each.
n=0
grep -ho '"\(main\|function\)": *"[^"]*"' content/levels/*/*/*.json | sed 's/^[^:]*: *"//; s/"$//' |
  sort -u | while IFS= read -r program; do
  n=$((n + 1))
  printf '%s' "$program" > "$SEEDS/fuzz_program_text/solution_$n"
done
printf '%s' '{"TimeBetweenFullScreenAds": 45, "TimeNoAds": 120}' > "$SEEDS/fuzz_ad_settings/ads.json"
printf '%s' '[{"name":"level","value":"3"},{"name":"stage","value":"0"}]' \
  > "$SEEDS/fuzz_event_log/params.json"
# Pictures: the content ships none but SVG (refused by design), so small PNGs are made here.
python3 - "$SEEDS/fuzz_picture" <<'PY'
import struct, sys, zlib
def png(w, h):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"".join(bytes((x * 40 % 256, y * 60 % 256, 90, 255)) for x in range(w))
                    for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
for w, h in ((1, 1), (3, 2), (70, 20), (64, 64)):
    open(f"{sys.argv[1]}/seed_{w}x{h}.png", "wb").write(png(w, h))
PY

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
FINDINGS="$BUILD_DIR/findings"
mkdir -p "$FINDINGS"
run() {  # run TARGET: one libFuzzer run; its log ends with the figures
  local target="$1" corpus="$BUILD_DIR/corpus/$1"
  mkdir -p "$corpus"
  if "$BUILD_DIR/fuzz/$target" "$corpus" "$SEEDS/$target" -max_total_time="$PER_TARGET" \
    -timeout=30 -rss_limit_mb=2048 -max_len=65536 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$FINDINGS/$target-" > "$BUILD_DIR/$target.log" 2>&1; then
    echo "$target: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD_DIR/$target.log" | grep -o '[0-9]*$') runs in ${PER_TARGET} s"
  else
    echo "$target: FINDING (log $BUILD_DIR/$target.log)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$BUILD_DIR/$target.log" | head -5
    return 1
  fi
}
status=0
CORES="${PASITO_FUZZ_CORES:-1}"
running=0
for target in "${TARGETS[@]}"; do
  run "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$CORES" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
