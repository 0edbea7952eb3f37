#pragma once
// What GO turns a program into: the flat list of steps the character carries out. Loops are
// repeated (their body expanded afresh for every repetition), function calls are replaced by
// the function body, and loops inside the function body are expanded in turn. Each step
// remembers which piece ordered it, so the game manager can execute (and pulse) that piece.
#include <vector>

#include "game/sequences/program.h"

namespace Sequences {

// Where the piece of a step sits: its position index among the items of `area`, and, for a
// piece inside a loop body, its position in that body (-1 otherwise).
struct StepOrigin {
  ProgramArea area = ProgramArea::Main;
  int index = 0;
  int bodyIndex = -1;

  friend bool operator==(const StepOrigin&, const StepOrigin&) = default;
};

struct ProgramStep {
  ActionType action;
  StepOrigin origin;

  friend bool operator==(const ProgramStep&, const ProgramStep&) = default;
};

// The steps of `program` in execution order. A function call inside the function body
// (which the editor never lets in) expands to nothing rather than without end.
std::vector<ProgramStep> ExpandProgram(const Program& program);

// The same steps without their origins.
std::vector<ActionType> ExpandActions(const Program& program);

}  // namespace Sequences
