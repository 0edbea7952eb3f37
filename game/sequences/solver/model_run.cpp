/*
 * Expands a program into its action list, feeds the list entry by entry to the board model and
 * packs the final state into a ModelRun. The level overload builds a fresh BoardModel on each
 * call, so a caller with many programs for one board can build the model once and use the other
 * overload. Piece counting reads the program alone and needs no board.
 */
#include "game/sequences/solver/model_run.h"

#include "game/sequences/program_expansion.h"

namespace SequencesModel {

std::string_view RunResultName(RunResult result) {
  switch (result) {
    case RunResult::victory:
      return "victory";
    case RunResult::defeat:
      return "defeat";
    case RunResult::exhausted:
      return "reset";
    case RunResult::stuck:
      return "timeout";
  }
  return "reset";
}

RunResult ResultOf(const ModelState& state) {
  switch (state.status) {
    case RunStatus::victory:
      return RunResult::victory;
    case RunStatus::defeat:
      return RunResult::defeat;
    case RunStatus::stuck:
      return RunResult::stuck;
    case RunStatus::running:
      break;
  }
  return RunResult::exhausted;
}

ModelRun RunProgram(const BoardModel& model, const Sequences::Program& program) {
  ModelState state = model.Start();
  for (Sequences::ActionType action : Sequences::ExpandActions(program)) {
    if (state.status != RunStatus::running) break;
    model.Step(state, action);
  }
  // The last step may leave a contact due, such as a catch in pendingPick. Without this call its
  // effect would be missing from the result and the picked count.
  model.Settle(state);
  return {ResultOf(state),           state.steps,      state.seconds, state.picked,
          model.TotalCollectables(), state.ambiguities};
}

ModelRun RunProgram(const Sequences::LevelData& level, const Sequences::Program& program) {
  return RunProgram(BoardModel(level), program);
}

namespace {
int AreaPieces(const std::vector<Sequences::ProgramItem>& items) {
  int pieces = 0;
  for (const auto& item : items) {
    ++pieces;
    // A loop of 3 over two actions takes three pieces: one for the loop and two for its body.
    if (const auto* loop = std::get_if<Sequences::Loop>(&item))
      pieces += static_cast<int>(loop->body.size());
  }
  return pieces;
}
}  // namespace

int PieceCount(const Sequences::Program& program) {
  return AreaPieces(program.main) + AreaPieces(program.function);
}

}  // namespace SequencesModel
