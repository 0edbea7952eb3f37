/*
 * Finds the camera position and zoom that show a board as large as the interface allows.
 * FitBoardView solves this for one set of margins, and OnScreen goes the other way, from world
 * rectangles to pixels. FitBoardInRoom combines them: it fits the board to several candidate
 * margins, projects the pictures back to the screen and keeps the best view. The functions hold no
 * state, so the same input gives the same view.
 */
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
  // The cap is in pixels per world unit too: with maxCellUnits 100, canvasScale 2 and a cell of 1
  // world unit, k never exceeds 200.
  k = std::min(k, maxCellUnits * canvasScale / cellWorld);
  // The board's centre lands on the free part's centre (screen y grows downwards).
  const engine::Vector2 centre = board.center();
  // If the free part's centre lies 100 pixels right of the screen's centre and k is 100, the
  // camera stands 1 unit left of the board's centre, which pushes the board right.
  const float dx = (left + right) / 2 - screen.x / 2, dy = (top + bottom) / 2 - screen.y / 2;
  return BoardView{screen.y / (2 * k), {centre.x - dx / k, centre.y + dy / k}};
}

engine::Rect OnScreen(const BoardView& view, engine::Vector2 screen, engine::Rect world) {
  const float k = screen.y / (2 * view.orthographicSize);
  const float x = (world.x - view.position.x) * k + screen.x / 2;
  // World y grows upwards, so the rectangle's upper edge, y + height, gives the top in pixels.
  const float top = screen.y / 2 - (world.y + world.height - view.position.y) * k;
  return {x, top, world.width * k, world.height * k};
}

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A picture less a thin rim: its transparent corner may pass under a button's edge.
engine::Rect Core(const engine::Rect& r) {
  constexpr float kRim = 0.1f;
  return {r.x + r.width * kRim, r.y + r.height * kRim, r.width * (1 - 2 * kRim),
          r.height * (1 - 2 * kRim)};
}

}  // namespace

std::optional<BoardFit> FitBoardInRoom(engine::Vector2 screen, float canvasScale,
                                       const BoardRoom& room, engine::Rect board,
                                       std::span<const engine::Rect> parts, float cellWorld,
                                       float maxCellUnits) {
  constexpr float kGap = 10;
  // The unchanged margins come first, so a candidate exists even when nothing has to be kept
  // clear.
  std::vector<BoardMargins> tries = {room.margins};
  for (const engine::Rect& r : room.keepClear) {
    BoardMargins below = room.margins, beside = room.margins;
    below.top = std::max(below.top, r.y + r.height + kGap);
    beside.left = std::max(beside.left, r.x + r.width + kGap);
    tries.push_back(below);
    tries.push_back(beside);
  }
  std::optional<BoardFit> best;
  for (const BoardMargins& margins : tries) {
    const auto view = FitBoardView(screen, canvasScale, margins, board, cellWorld, maxCellUnits);
    if (!view) continue;
    bool clear = true;
    for (const engine::Rect& part : parts)
      for (const engine::Rect& r : room.keepClear)
        if (Overlap(Core(OnScreen(*view, screen, part)), {r.x * canvasScale, r.y * canvasScale,
                                                    r.width * canvasScale, r.height * canvasScale}))
          clear = false;
    // A smaller orthographicSize means a larger board. Being clear outranks size, and the
    // tolerance leaves near ties with the earlier candidate.
    const bool better =
        !best || (clear && !best->clear) ||
        (clear == best->clear && view->orthographicSize < best->view.orthographicSize - 1e-4f);
    if (better) best = BoardFit{*view, clear};
  }
  return best;
}

}  // namespace BasicCoding
