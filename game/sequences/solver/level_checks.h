#pragma once
// The solver's findings on one level for the content validator: whether the level teaches
// what its category is about, and how its reference compares with the shortest program. Each
// search is bounded by the question it answers (a program within 8 slots without a loop; one
// shorter than the reference), so a well-made level costs no full search.
#include <optional>

#include "game/sequences/level_data.h"
#include "game/sequences/program.h"
#include "game/sequences/solver/model_run.h"

namespace SequencesModel {

struct LevelChecks {
  int referencePieces = -1;  // -1: the level carries no solution
  ModelRun reference;        // the reference played on the model
  // Pieces of the shortest winning program: a shorter one found, else the reference's when it
  // wins on the model; -1 when neither.
  int shortest = -1;
  std::optional<Sequences::Program> shorter;          // the shortest, when below the reference
  std::optional<Sequences::Program> withoutLoop;      // a loops level won without a loop
  std::optional<Sequences::Program> withoutFunction;  // a functions level won without the body
  // The reference is "much longer" than the shortest program from this many pieces on.
  static constexpr int kMuchShorter = 3;
  bool muchShorter() const {
    return shorter && referencePieces >= 0 && referencePieces - shortest >= kMuchShorter;
  }
};

// `category`: 1 sequences, 2 loops, 3 functions (the loop and function checks apply to their
// own category only).
LevelChecks CheckLevel(const Sequences::LevelData& level, int category);

}  // namespace SequencesModel
