#pragma once
// From cells to the world: cell [x, y] sits at origin + (x, y) * scale, so neighbouring
// sockets are `scale` world units apart.
#include "engine/core/math.h"
#include "game/basic_coding/level_data.h"

namespace BasicCoding {

// The level's origin, or the one that centres the box around every piece, the start and
// the goal on the world origin.
engine::Vector2 BoardOrigin(const LevelData& level);

// A position in cells (fractions allowed, for the start and goal points) in world units.
engine::Vector2 BoardPosition(const LevelData& level, engine::Vector2 cells);
inline engine::Vector2 BoardPosition(const LevelData& level, Cell cell) {
  return BoardPosition(level, cell.point());
}

}  // namespace BasicCoding
