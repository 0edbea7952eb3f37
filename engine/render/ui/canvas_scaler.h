#pragma once
// How many screen pixels one interface unit takes. With ScaleWithScreenSize the reference
// resolution fills the screen, matching its width (match 0), its height (match 1) or a
// logarithmic blend of the two.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize

  float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace engine
