#pragma once
// A whole program played on the board model, as GO plays it: the action list expanded from
// the areas, one entry per step, until a result or the end of the list.
#include <string_view>

#include "game/sequences/level_data.h"
#include "game/sequences/program.h"
#include "game/sequences/solver/board_model.h"

namespace SequencesModel {

enum class RunResult { victory, defeat, exhausted, stuck };

// "victory", "defeat", "reset" (the list ran out and the level reloads), "timeout" (a step
// never ends), the words `pasito run-level` prints.
std::string_view RunResultName(RunResult result);

struct ModelRun {
  RunResult result = RunResult::exhausted;
  int steps = 0;
  double seconds = 0;
  int picked = 0;
  int total = 0;
  std::uint32_t ambiguities = kNoAmbiguity;
};

RunResult ResultOf(const ModelState& state);
ModelRun RunProgram(const BoardModel& model, const Sequences::Program& program);
ModelRun RunProgram(const Sequences::LevelData& level, const Sequences::Program& program);

// The pieces a program takes in the editor: every action, call and loop piece of both areas
// (a loop's count adds none).
int PieceCount(const Sequences::Program& program);

}  // namespace SequencesModel
