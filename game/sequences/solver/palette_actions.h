#pragma once
// The action pieces of a level's palette, directions first, each once.
#include <vector>

#include "game/sequences/action_type.h"
#include "game/sequences/level_data.h"

namespace SequencesModel {

std::vector<Sequences::ActionType> PaletteActions(const Sequences::PaletteData& palette);

}  // namespace SequencesModel
