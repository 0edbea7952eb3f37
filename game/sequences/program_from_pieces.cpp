/*
 * Turns the piece nodes under the two areas into a Program, and later maps expanded steps back to
 * those pieces. ReadProgram records a PlacedPiece beside each item it reads, so both lists share
 * their indices. PiecesOfSteps relies on that match, so its steps must come from expanding the
 * same PiecesProgram. The piece pointers are not owned and are good only while the pieces exist.
 */
#include "game/sequences/program_from_pieces.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/sequences/loop_area.h"
#include "game/sequences/slice_action.h"
#include "game/sequences/slice_function.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

namespace {

Slice* PieceOf(const engine::GameObject& child) {
  Slice* piece = child.GetComponent<Slice>();
  // A discarded piece can still be among the children; it is treated like a node without a piece.
  return piece && !piece->discarded() ? piece : nullptr;
}

// Fills the returned body and `pieces` in step, so that a step's bodyIndex finds the same piece in
// both. A loop without an area reads as an empty body.
std::vector<LoopStep> LoopBody(const SliceLoop& loop, std::vector<Slice*>& pieces) {
  std::vector<LoopStep> body;
  const LoopArea* area = loop._loopArea.get();
  if (!area) return body;
  for (const auto& child : area->gameObject().children()) {
    Slice* piece = PieceOf(*child);
    // A null piece fails each cast and ends in the skipping branch, so no separate null test is
    // needed.
    if (auto* action = dynamic_cast<SliceAction*>(piece)) {
      body.emplace_back(action->_actionType);
    } else if (dynamic_cast<SliceFunction*>(piece)) {
      body.emplace_back(FunctionCall{});
    } else {
      continue;  // the placeholder slot (a loop never sits in a loop body)
    }
    pieces.push_back(piece);
  }
  return body;
}

}  // namespace

std::vector<ProgramItem> ItemsOfArea(const engine::GameObject* area,
                                     std::vector<PlacedPiece>* pieces) {
  std::vector<ProgramItem> items;
  if (!area) return items;
  for (const auto& child : area->children()) {
    Slice* piece = PieceOf(*child);
    PlacedPiece placed{piece, {}};
    if (auto* action = dynamic_cast<SliceAction*>(piece)) {
      items.emplace_back(action->_actionType);
    } else if (auto* loop = dynamic_cast<SliceLoop*>(piece)) {
      Loop item;
      // Keeps the model's 1 to 5 rule whatever the piece holds: 0 becomes 1, 9 becomes 5.
      item.loops = std::clamp(loop->loops, Loop::kMinLoops, Loop::kMaxLoops);
      item.body = LoopBody(*loop, placed.body);
      items.emplace_back(std::move(item));
    } else if (dynamic_cast<SliceFunction*>(piece)) {
      items.emplace_back(FunctionCall{});
    } else {
      // Skipping before the push below keeps `pieces` aligned with `items`; a placeholder must not
      // take an index in either.
      continue;
    }
    if (pieces) pieces->push_back(std::move(placed));
  }
  return items;
}

PiecesProgram ReadProgram(const engine::GameObject* mainArea,
                          const engine::GameObject* functionArea) {
  PiecesProgram out;
  out.program.main = ItemsOfArea(mainArea, &out.main);
  out.program.function = ItemsOfArea(functionArea, &out.function);
  return out;
}

std::vector<SliceAction*> PiecesOfSteps(const PiecesProgram& program,
                                        const std::vector<ProgramStep>& steps) {
  std::vector<SliceAction*> out;
  out.reserve(steps.size());
  for (const ProgramStep& step : steps) {
    const auto& row = step.origin.area == ProgramArea::Main ? program.main : program.function;
    Slice* piece = nullptr;
    // An index outside the row leaves the piece null instead of reading past the end.
    if (step.origin.index >= 0 && step.origin.index < static_cast<int>(row.size())) {
      const PlacedPiece& placed = row[static_cast<std::size_t>(step.origin.index)];
      if (step.origin.bodyIndex < 0)
        piece = placed.piece;
      else if (step.origin.bodyIndex < static_cast<int>(placed.body.size()))
        piece = placed.body[static_cast<std::size_t>(step.origin.bodyIndex)];
    }
    // Pushed even when null, so the result has one entry per step and can be indexed by step
    // number.
    out.push_back(dynamic_cast<SliceAction*>(piece));
  }
  return out;
}

}  // namespace Sequences
