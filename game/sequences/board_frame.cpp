#include "game/sequences/board_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/sequences/level.h"

namespace Sequences {

namespace {
// Room around the cells for the character's head and the goal's flag.
constexpr float kBoardMargin = 0.4f;
}  // namespace

void BoardFrame::Fit() {
  engine::Camera* camera = engine::Camera::main();
  engine::RectTransform* root = canvas.get();
  if (!camera || !root || root->rect().height <= 0) return;
  if (baseSize_ <= 0) baseSize_ = camera->orthographicSize;
  const engine::Rect view = root->WorldRect();
  const float k = view.height / root->rect().height;  // world units per canvas unit now
  float left = view.x + sideMargin * k;
  const float right = view.x + view.width - sideMargin * k;
  float bottom = view.y + sideMargin * k;
  const float top = view.y + view.height - topMargin * k;
  for (const auto& element : beside)
    if (const engine::RectTransform* rt = element.get(); rt && rt->gameObject().activeInHierarchy())
      left = std::max(left, rt->WorldRect().max().x + gap * k);
  for (const auto& element : above)
    if (const engine::RectTransform* rt = element.get(); rt && rt->gameObject().activeInHierarchy())
      bottom = std::max(bottom, rt->WorldRect().max().y + gap * k);
  const float width = right - left, height = top - bottom;
  if (width <= 0 || height <= 0) return;

  // The camera's size scales the world about the camera's position; the interface follows
  // the camera, so the space keeps its place on screen while the board shrinks into it.
  const float size = camera->orthographicSize;
  float fitted = baseSize_;
  if (const Level* level = gameObject().GetComponentInChildren<Level>()) {
    const engine::Vector2 board = level->boardSize;
    if (board.x > 0 && board.y > 0)
      fitted = std::max({fitted, size * (board.x + kBoardMargin) / width,
                         size * (board.y + kBoardMargin) / height});
  }
  const engine::Vector3 eye = camera->transform().position();
  const float grow = fitted / size;
  const engine::Vector3 here = transform().position();
  const engine::Vector3 centre{eye.x + ((left + right) / 2 - eye.x) * grow,
                               eye.y + ((bottom + top) / 2 - eye.y) * grow, here.z};
  if (std::abs(fitted - size) > 1e-4f * size) camera->orthographicSize = fitted;
  if (std::abs(centre.x - here.x) > 1e-4f || std::abs(centre.y - here.y) > 1e-4f)
    transform().SetPosition(centre);
}

}  // namespace Sequences
