#pragma once
// Reads the program the child built out of the pieces in the areas, as the program model
// (program.h) that expansion, checks and program text work on, and keeps which piece stands
// for each item so that the steps of a run can be executed by their own pieces.
#include <vector>

#include "game/sequences/program.h"
#include "game/sequences/program_expansion.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class Slice;
class SliceAction;

struct PlacedPiece {
  Slice* piece = nullptr;
  std::vector<Slice*> body;  // a loop's body pieces, in order
};

struct PiecesProgram {
  Program program;
  std::vector<PlacedPiece> main, function;
};

// The items of an area (or loop body) node, in sibling order, hidden children included;
// anything that is not a piece (the placeholder slot) is skipped.
std::vector<ProgramItem> ItemsOfArea(const engine::GameObject* area,
                                     std::vector<PlacedPiece>* pieces = nullptr);
PiecesProgram ReadProgram(const engine::GameObject* mainArea,
                          const engine::GameObject* functionArea);

// The action piece that orders each step; null where the step's piece is not an action
// (which the model's origins never produce).
std::vector<SliceAction*> PiecesOfSteps(const PiecesProgram& program,
                                        const std::vector<ProgramStep>& steps);

}  // namespace Sequences
