/*
 * Flattens the level into one list of stops (start, pieces in order, goal) and makes three passes
 * over it: shared cells, then steps between neighbours, then the sides each track joins. The order
 * of the passes matters, because the last one dereferences StepSide results that are only known to
 * hold a value once the second has succeeded. The first failure returns at once, so the caller
 * gets a single issue.
 */
#include "game/basic_coding/path_check.h"

#include <fmt/format.h>

#include <cstdlib>
#include <vector>

namespace BasicCoding {

namespace {

std::string Shown(Cell c) {
  return fmt::format("[{}, {}]", c.x, c.y);
}

// The side of `from` that faces `to`, when they are neighbours.
std::optional<Side> StepSide(Cell from, Cell to) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  // The two distances must add up to exactly 1, which refuses both a diagonal and the same cell:
  // [0, 0] to [1, 1] gives 2.
  if (std::abs(dx) + std::abs(dy) != 1) return std::nullopt;
  if (dx == 1) return Side::right;
  if (dx == -1) return Side::left;
  return dy == 1 ? Side::up : Side::down;
}

struct Stop {
  std::string field;  // the object's field prefix: "start", "pieces[2]", "goal"
  Cell cell;
};

}  // namespace

std::optional<LevelIssue> CheckPath(const LevelData& level) {
  if (level.pieces.empty()) return LevelIssue{"pieces", "a level needs at least one piece"};

  std::vector<Stop> stops;
  stops.push_back({"start", level.start.cell});
  for (std::size_t i = 0; i < level.pieces.size(); ++i)
    stops.push_back({fmt::format("pieces[{}]", i), level.pieces[i].cell});
  stops.push_back({"goal", level.goal.cell});

  // The later stop is the one reported: if pieces[2] stands on the start's cell, the field is
  // "pieces[2].cell" and the reason names "start".
  for (std::size_t i = 1; i < stops.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (stops[i].cell == stops[j].cell)
        return LevelIssue{
            stops[i].field + ".cell",
            fmt::format("{} is already taken by {}", Shown(stops[i].cell), stops[j].field)};

  for (std::size_t i = 1; i < stops.size(); ++i)
    if (!StepSide(stops[i - 1].cell, stops[i].cell))
      return LevelIssue{stops[i].field + ".cell",
                        fmt::format("{} is not next to {} at {}", Shown(stops[i].cell),
                                    stops[i - 1].field, Shown(stops[i - 1].cell))};

  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    // stops runs one ahead of pieces because of the start, so piece i lies between stops[i] and
    // stops[i + 2]. With a start at [0, 0], a piece at [1, 0] and the next stop at [1, 1], entry
    // is left and exit is up.
    const Cell here = stops[i + 1].cell;
    const Side entry = *StepSide(here, stops[i].cell);
    const Side exit = *StepSide(here, stops[i + 2].cell);
    const TrackType kind = level.pieces[i].kind;
    if (!TrackJoins(kind, entry, exit)) {
      const auto sides = TrackSides(kind);
      // entry and exit differ here, since no two stops share a cell. The dereference of
      // TrackJoining relies on that, and on kAllTrackTypes holding a type for each pair of
      // different sides.
      return LevelIssue{
          fmt::format("pieces[{}].kind", i),
          fmt::format("'{}' joins {} and {}, but the path enters at its {} side and leaves at "
                      "its {} side (a '{}' piece)",
                      TrackTypeName(kind), SideName(sides[0]), SideName(sides[1]), SideName(entry),
                      SideName(exit), TrackTypeName(*TrackJoining(entry, exit)))};
    }
  }
  return std::nullopt;
}

}  // namespace BasicCoding
