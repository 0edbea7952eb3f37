/*
 * Turns a screen size into pixels per interface unit, falling back to the constant factor when
 * either size is not positive.
 */
#include "engine/render/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.f;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  const float m = mathf::Clamp01(matchWidthOrHeight);
  // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at match 0.5 give 1,
  // not 1.25.
  const float lw = std::log2(screen.x / referenceResolution.x);
  const float lh = std::log2(screen.y / referenceResolution.y);
  return std::exp2(mathf::Lerp(lw, lh, m));
}

}  // namespace engine
