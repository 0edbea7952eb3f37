#pragma once
// Programs close to a reference solution, to check the board model where a level's content
// really leads: every proper prefix of the main program (the run stops short), and the
// reference with one piece changed (an action swapped for the next one of the palette, or a
// loop's count changed), at a few places spread over the program.
#include <vector>

#include "game/sequences/level_data.h"
#include "game/sequences/program.h"

namespace SequencesModel {

std::vector<Sequences::Program> ProgramVariants(const Sequences::Program& reference,
                                                const Sequences::PaletteData& palette,
                                                int maxChanged = 4);

}  // namespace SequencesModel
