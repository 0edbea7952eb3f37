/*
 * Flattens a program by walking its items in order and appending one step for each action carried
 * out. Area and Call invoke each other, so a function call splices the function body's steps in at
 * the place of the call.
 */
#include "game/sequences/program_expansion.h"

namespace Sequences {

namespace {

class Expander {
 public:
  explicit Expander(const Program& program) : program_(program) {}

  void Area(ProgramArea area) {
    const auto& items = area == ProgramArea::Main ? program_.main : program_.function;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) Item(area, i, items[i]);
  }

  std::vector<ProgramStep> steps;

 private:
  void Item(ProgramArea area, int index, const ProgramItem& item) {
    if (const auto* action = std::get_if<ActionType>(&item)) {
      steps.push_back({*action, {area, index, -1}});
    } else if (std::holds_alternative<FunctionCall>(item)) {
      Call(area);
    } else if (const auto* loop = std::get_if<Loop>(&item)) {
      // With U 2{R F} and a function body of J, the steps are U R J R J. Both J steps carry the
      // origin (Function, 0, -1), since they come from the same piece.
      for (int r = 0; r < loop->loops; ++r) {
        for (int b = 0; b < static_cast<int>(loop->body.size()); ++b) {
          if (const auto* a = std::get_if<ActionType>(&loop->body[b]))
            steps.push_back({*a, {area, index, b}});
          else
            Call(area);
        }
      }
    }
  }

  void Call(ProgramArea from) {
    // This ends the recursion: without it, a function body holding a call would expand itself
    // forever.
    if (from == ProgramArea::Function) return;
    Area(ProgramArea::Function);
  }

  const Program& program_;
};

}  // namespace

std::vector<ProgramStep> ExpandProgram(const Program& program) {
  Expander expander(program);
  expander.Area(ProgramArea::Main);
  return std::move(expander.steps);
}

std::vector<ActionType> ExpandActions(const Program& program) {
  std::vector<ActionType> actions;
  for (const auto& step : ExpandProgram(program)) actions.push_back(step.action);
  return actions;
}

}  // namespace Sequences
