#include "game/basic_coding/board_view.h"

#include <algorithm>

namespace BasicCoding {

std::optional<BoardView> FitBoardView(engine::Vector2 screen, float canvasScale,
                                      const BoardMargins& margins, engine::Rect board,
                                      float cellWorld, float maxCellUnits) {
  const float left = margins.left * canvasScale, right = screen.x - margins.right * canvasScale;
  const float top = margins.top * canvasScale, bottom = screen.y - margins.bottom * canvasScale;
  if (right <= left || bottom <= top || board.width <= 0 || board.height <= 0 || cellWorld <= 0)
    return std::nullopt;
  // Pixels per world unit.
  float k = std::min((right - left) / board.width, (bottom - top) / board.height);
  k = std::min(k, maxCellUnits * canvasScale / cellWorld);
  // The board's centre lands on the free part's centre (screen y grows downwards).
  const engine::Vector2 centre = board.center();
  const float dx = (left + right) / 2 - screen.x / 2, dy = (top + bottom) / 2 - screen.y / 2;
  return BoardView{screen.y / (2 * k), {centre.x - dx / k, centre.y + dy / k}};
}

}  // namespace BasicCoding
