#pragma once
// How many screen pixels one interface unit takes. With ScaleWithScreenSize the reference
// resolution fills the screen, matching its width (match 0), its height (match 1) or a
// logarithmic blend of the two; with Expand the whole reference stays inside the screen on
// every shape (4:3 shows more height, 21:9 more width), so nothing laid out within it leaves
// the screen.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize

  float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace engine
