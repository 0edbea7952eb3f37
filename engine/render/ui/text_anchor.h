#pragma once
// Where content sits inside a rectangle (labels, layout groups).
#include "engine/core/math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// x: 0 left .. 1 right; y: 0 top .. 1 bottom.
inline Vector2 AnchorFractions(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) / 2.f, static_cast<float>(i / 3) / 2.f};
}

}  // namespace engine
