#pragma once
// The mapping between world units and screen pixels for one frame: an orthographic view of
// half-height `size` centred on `center`, shown on a screen of `screenSize` pixels (origin
// top-left, y down).
#include "engine/core/math.h"

namespace engine {

struct View {
  Vector2 screenSize{1280, 720};
  Vector2 center{};
  float size = 5;

  float pixelsPerUnit() const { return size > 0 ? screenSize.y / (2 * size) : 1.f; }
  Vector2 WorldToScreen(Vector2 w) const {
    const float ppu = pixelsPerUnit();
    return {screenSize.x / 2 + (w.x - center.x) * ppu, screenSize.y / 2 - (w.y - center.y) * ppu};
  }
  Vector2 ScreenToWorld(Vector2 s) const {
    const float ppu = pixelsPerUnit();
    return {center.x + (s.x - screenSize.x / 2) / ppu, center.y - (s.y - screenSize.y / 2) / ppu};
  }
  // World to screen as an affine map (it flips y).
  Affine2D WorldToScreenMatrix() const {
    const float ppu = pixelsPerUnit();
    return {ppu, 0, 0, -ppu, screenSize.x / 2 - center.x * ppu, screenSize.y / 2 + center.y * ppu};
  }
};

}  // namespace engine
