#pragma once
// Whether a level's path can be ridden: start → pieces in order → goal, each step to a
// neighbouring cell (left, right, up or down), no cell used twice, and each piece's track
// joining the side it is entered from to the side it is left by. A level that passes can
// be won by putting every piece back where it stood.
#include <optional>
#include <string>

#include "game/basic_coding/level_data.h"

namespace BasicCoding {

struct LevelIssue {
  std::string field;  // "pieces[4].kind"
  std::string reason;
};

// The first problem along the path, or none.
std::optional<LevelIssue> CheckPath(const LevelData& level);

}  // namespace BasicCoding
