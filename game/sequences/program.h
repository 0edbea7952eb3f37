#pragma once
// A program as data, apart from the pieces that show it: what the main program area and the
// function body hold, in program order. A loop body holds only actions and function calls,
// so the editor's refusal of a loop inside a loop cannot even be expressed. Its other
// refusal, a function call inside the function body, is representable here and refused by
// the text parser and by CheckProgram.
#include <variant>
#include <vector>

#include "game/sequences/action_type.h"

namespace Sequences {

// A call of the function body at its place in the program.
struct FunctionCall {
  friend bool operator==(const FunctionCall&, const FunctionCall&) = default;
};

using LoopStep = std::variant<ActionType, FunctionCall>;

struct Loop {
  static constexpr int kMinLoops = 1;
  static constexpr int kMaxLoops = 5;

  int loops = 1;  // repetitions, kMinLoops..kMaxLoops
  std::vector<LoopStep> body;

  friend bool operator==(const Loop&, const Loop&) = default;
};

using ProgramItem = std::variant<ActionType, FunctionCall, Loop>;

struct Program {
  std::vector<ProgramItem> main;      // the main program area
  std::vector<ProgramItem> function;  // the function body

  friend bool operator==(const Program&, const Program&) = default;
};

// Which area a list of items sits in; the function body may not call the function.
enum class ProgramArea { Main, Function };

}  // namespace Sequences
