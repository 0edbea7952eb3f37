#pragma once
// Whether the editor of a level could hold a program: every piece must come from a button
// the level's palette shows, loops must repeat 1 to 5 times, the function body may not call
// the function, and each area must have room for what it holds. `pasito run-level` refuses a
// program that fails, with the returned message.
#include <optional>
#include <string>

#include "game/sequences/level_data.h"
#include "game/sequences/program.h"
#include "game/sequences/program_capacity.h"

namespace Sequences {

struct AreaSizes {
  int main = kDefaultAreaSize;
  int function = kDefaultAreaSize;
};

// Nothing when the program fits; otherwise the first problem, naming the area and the piece
// ("main program: 'J' (piece 3): the palette of this level has no jump button").
std::optional<std::string> CheckProgram(const Program& program, const PaletteData& palette,
                                        AreaSizes sizes = {});

}  // namespace Sequences
