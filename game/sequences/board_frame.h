#pragma once
// Keeps the board whole in the space the interface leaves it. The space runs from the
// right of the `beside` elements to the canvas's right edge, and from the top of the
// `above` elements to `topMargin` below the canvas's top (inactive elements do not count).
// After every frame the object (the parent of the levels) is centred in that space, and the
// main camera is zoomed out, never in past its first size, just enough for the active
// level's board to fit: the program rows across the whole screen and a palette beside the
// board leave it less room on some screen shapes and levels than on others.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

namespace Sequences {

class BoardFrame : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> canvas;
  std::vector<engine::Handle<engine::RectTransform>> beside;
  std::vector<engine::Handle<engine::RectTransform>> above;
  // In canvas units.
  float topMargin = 150;
  float sideMargin = 16;
  float gap = 12;

  // Lays the board out now (also done after every frame).
  void Fit();

 protected:
  void LateUpdate() override { Fit(); }

 private:
  float baseSize_ = 0;
};

}  // namespace Sequences
