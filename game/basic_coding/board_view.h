#pragma once
// How the camera shows the board: as large as the part of the screen the interface leaves
// free holds it, centred on that part, a cell never larger than `maxCellUnits` reference
// units of the interface. A bigger board means bigger sockets for small fingers.
#include <optional>

#include "engine/core/math.h"

namespace BasicCoding {

// The interface around the board (header, panel, home), in the canvas's reference units.
struct BoardMargins {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct BoardView {
  float orthographicSize = 0;
  engine::Vector2 position;  // where the camera looks
};

// `screen` in pixels, `canvasScale` pixels per reference unit, `board` in world units (the
// box around every socket, the figure, the start and the goal), `cellWorld` one cell's side
// in world units. None when the board or the free part of the screen is empty.
std::optional<BoardView> FitBoardView(engine::Vector2 screen, float canvasScale,
                                      const BoardMargins& margins, engine::Rect board,
                                      float cellWorld, float maxCellUnits);

}  // namespace BasicCoding
