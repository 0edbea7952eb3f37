#pragma once
// Two levels of a stage that a child would meet as the same puzzle: the same board and
// palette, or the same reference program on boards that differ only in cells that program
// never reaches (a fence tile further out, a decoration nobody touches).
#include <optional>
#include <string>

#include "game/sequences/level_data.h"

namespace SequencesModel {

// Why `later` repeats `earlier`, or none.
std::optional<std::string> RepeatOf(const Sequences::LevelData& later,
                                    const Sequences::LevelData& earlier);

}  // namespace SequencesModel
