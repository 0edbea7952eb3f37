#include "game/basic_coding/shuffle.h"

namespace BasicCoding {

int RandomRange::operator()(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) + 1;
  // The largest multiple of span that the generator can produce; draws above it would make
  // the low results more likely.
  const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

}  // namespace BasicCoding
