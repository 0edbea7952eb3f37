#pragma once
// One basic-programming level as its file describes it. Positions are in cells (x to the
// right, y up); board_layout.h turns them into world positions. The pieces are in path
// order: the figure visits their sockets in this order, and each socket expects the kind of
// the piece that stands at its place, so the path is its own reference solution.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/basic_coding/track_type.h"

namespace BasicCoding {

struct Cell {
  int x = 0, y = 0;
  constexpr bool operator==(const Cell&) const = default;
  constexpr engine::Vector2 point() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

// The start and goal animations this game provides: named after the water-park stage (a
// spin out of the ring, a spinning slide into the pool) and the laboratory stage (a hop out
// of the machine, a walk into the cauldron).
enum class EndpointKind { aquapark, laboratory };

struct TrackPieceData {
  TrackType kind = TrackType::horizontal;
  Cell cell;
};

struct FigureData {
  // The character's picture set ("swimmer", "scientist", ...).
  std::string look;
  Cell cell;  // where it stands when the level starts (the start's cell unless given)
};

struct StartData {
  EndpointKind kind = EndpointKind::aquapark;
  Cell cell;
  // Laboratory only: the figure first moves one unit above this point (cells; the start's
  // cell unless given).
  engine::Vector2 startPoint;
};

struct GoalData {
  EndpointKind kind = EndpointKind::aquapark;
  Cell cell;
  // Laboratory only: the figure walks to the entry, then into the cauldron (cells; both the
  // goal's cell unless given).
  engine::Vector2 entryPosition;
  engine::Vector2 calderoPosition;
};

struct LevelData {
  // Resource path of the background picture ("sprites/basic/backgrounds/acuapark.svg").
  std::string background;
  // Template name of the animation the victory screen shows.
  std::string victoryAnimation;
  // Local scale of the pieces and their sockets; also the world size of one cell.
  float scale = 1.f;
  // World position of cell [0, 0]; none centres the board (pieces, start and goal) on the
  // world origin.
  std::optional<engine::Vector2> origin;
  FigureData figure;
  StartData start;
  GoalData goal;
  std::vector<TrackPieceData> pieces;
};

std::string_view EndpointKindName(EndpointKind kind);
std::optional<EndpointKind> EndpointKindFromName(std::string_view name);

}  // namespace BasicCoding
