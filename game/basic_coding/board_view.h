#pragma once
// How the camera shows the board: as large as the part of the screen the interface leaves
// free holds it, centred on that part, a cell never larger than `maxCellUnits` reference
// units of the interface. A bigger board means bigger sockets for small fingers.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace BasicCoding {

// The interface around the board (header, panel, home), in the canvas's reference units.
struct BoardMargins {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// The strips along the top and the bottom of the screen that the interface and the board
// leave free (a banner ad's), in canvas units.
struct ScreenInsets {
  float top = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

struct BoardView {
  float orthographicSize = 0;
  engine::Vector2 position;  // where the camera looks
};

// The room an arrangement of the interface leaves the board: its margins, and what stands
// inside them that no part of the board may lie under (the home button, the hint bulb), in
// reference units from the screen's top-left corner, y downwards.
struct BoardRoom {
  BoardMargins margins;
  std::vector<engine::Rect> keepClear;
};

struct BoardFit {
  BoardView view;
  bool clear = false;  // no part of the board under anything the room keeps clear
};

// `screen` in pixels, `canvasScale` pixels per reference unit, `board` in world units (the
// box around every socket, the figure, the start and the goal), `cellWorld` one cell's side
// in world units. None when the board or the free part of the screen is empty.
std::optional<BoardView> FitBoardView(engine::Vector2 screen, float canvasScale,
                                      const BoardMargins& margins, engine::Rect board,
                                      float cellWorld, float maxCellUnits);

// Where a world rectangle shows on the screen (pixels, y downwards) under `view`.
engine::Rect OnScreen(const BoardView& view, engine::Vector2 screen, engine::Rect world);

// The largest view of the board (`parts`: the world rectangles of its pictures, `board`
// their box) in `room` that keeps every part off what the room keeps clear: the margins as
// they are, or with the top moved below, or the left edge past, one of those things. When
// none keeps clear, the largest view.
std::optional<BoardFit> FitBoardInRoom(engine::Vector2 screen, float canvasScale,
                                       const BoardRoom& room, engine::Rect board,
                                       std::span<const engine::Rect> parts, float cellWorld,
                                       float maxCellUnits);

}  // namespace BasicCoding
