#include "game/sequences/solver/repeated_levels.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/sequences/element_kinds.h"
#include "game/sequences/program_expansion.h"
#include "game/sequences/program_text.h"
#include "game/sequences/solver/board_model.h"

namespace SequencesModel {
namespace {

using Sequences::ActionType;
using Sequences::Cell;
using Sequences::ElementData;
using Sequences::LevelData;

using CellKey = std::pair<int, int>;

CellKey Key(Cell c) {
  return {c.x, c.y};
}

// The elements in a canonical order: the file's order decides nothing a repeat cares about.
std::vector<std::tuple<int, int, int, int>> Sorted(const std::vector<ElementData>& elements,
                                                   const std::set<CellKey>* only = nullptr) {
  std::vector<std::tuple<int, int, int, int>> out;
  for (const ElementData& e : elements)
    if (!only || only->count(Key(e.cell)))
      out.emplace_back(e.cell.x, e.cell.y, static_cast<int>(e.type), e.life);
  std::sort(out.begin(), out.end());
  return out;
}

// A shot ends at the first element playing the obstacle role (rocks, enemies), as in the model.
bool StopsProjectiles(const ElementData& e) {
  return Sequences::KindOf(e.type).Has(Sequences::kObstacleRole);
}

// Every cell the reference may touch, taken generously: each cell the character stands on or
// passes through, the cell each move or jump aims at (an obstacle there undoes it), the cell
// under it (a fall, or what ends one), the recoil's cell behind, and a shot's line up to the
// first element that could stop it.
std::set<CellKey> ReachedCells(const LevelData& level) {
  std::set<CellKey> reached;
  if (!level.solution) return reached;
  const BoardModel model(level);
  ModelState state = model.Start();
  auto add = [&](Cell c) {
    reached.insert(Key(c));
    reached.insert({c.x, c.y - 1});
  };
  add(state.position);
  for (ActionType action : Sequences::ExpandActions(level.solution->program)) {
    if (state.status != RunStatus::running) break;
    const Cell from = state.position;
    const int facing = action == ActionType::goLeft    ? -1
                       : action == ActionType::goRight ? 1
                                                       : state.facing;
    switch (action) {
      case ActionType::goLeft:
      case ActionType::goRight:
        add({from.x + facing, from.y});
        break;
      case ActionType::goUp:
        add({from.x, from.y + 1});
        break;
      case ActionType::goDown:
        add({from.x, from.y - 1});
        break;
      case ActionType::jump:
        add({from.x + facing, from.y});
        add({from.x + 2 * facing, from.y});
        break;
      case ActionType::shoot: {
        add({from.x - facing, from.y});
        for (int d = 1; d <= 64; ++d) {
          const Cell c{from.x + d * facing, from.y};
          reached.insert(Key(c));
          if (std::any_of(level.elements.begin(), level.elements.end(),
                          [&](const ElementData& e) { return e.cell == c && StopsProjectiles(e); }))
            break;
        }
        break;
      }
      case ActionType::grabColllectionable:
        break;
    }
    model.Step(state, action);
    // A fall drops the character cell by cell straight down.
    for (int y = std::min(from.y, state.position.y); y <= std::max(from.y, state.position.y); ++y)
      add({state.position.x, y});
    add(state.position);
  }
  return reached;
}

std::string Text(const Sequences::Program& program) {
  return Sequences::PrintProgramText(program.main) + " / " +
         Sequences::PrintProgramText(program.function);
}

}  // namespace

std::optional<std::string> RepeatOf(const LevelData& later, const LevelData& earlier) {
  if (later.player != earlier.player) return std::nullopt;
  if (later.palette == earlier.palette && Sorted(later.elements) == Sorted(earlier.elements))
    return std::string("the same board and palette");
  if (!later.solution || !earlier.solution ||
      Text(later.solution->program) != Text(earlier.solution->program))
    return std::nullopt;
  std::set<CellKey> reached = ReachedCells(later);
  reached.merge(ReachedCells(earlier));
  if (Sorted(later.elements, &reached) == Sorted(earlier.elements, &reached))
    return std::string("the same reference on a board that differs only where it never reaches");
  return std::nullopt;
}

}  // namespace SequencesModel
