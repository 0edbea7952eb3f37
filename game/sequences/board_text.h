#pragma once
// A level's board as rows of letters, top row first, for content authors and tool output:
// '@' the character's start, '.' an empty cell, every element by the letter of its kind
// (element_kinds.h; the last element of a cell shows).
#include <string>
#include <vector>

#include "game/sequences/level_data.h"

namespace Sequences {

std::vector<std::string> BoardText(const LevelData& level);

}  // namespace Sequences
