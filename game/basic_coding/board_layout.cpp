/*
 * Turns cells into world positions, using the level's own origin or one computed from the cells it
 * occupies.
 */
#include "game/basic_coding/board_layout.h"

#include <algorithm>

namespace BasicCoding {

engine::Vector2 BoardOrigin(const LevelData& level) {
  if (level.origin) return *level.origin;
  Cell low = level.start.cell, high = level.start.cell;
  auto widen = [&](Cell c) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  };
  widen(level.goal.cell);
  for (const auto& piece : level.pieces) widen(piece.cell);
  // With the start at (0, 0), the goal at (4, 2), no piece outside that box and scale 2, the
  // centre is (2, 1) and the origin (-4, -2).
  const engine::Vector2 centre = (low.point() + high.point()) / 2.f;
  return -centre * level.scale;
}

engine::Vector2 BoardPosition(const LevelData& level, engine::Vector2 cells) {
  return BoardOrigin(level) + cells * level.scale;
}

}  // namespace BasicCoding
