#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A circle; its radius grows with the larger of the object's two scale factors, so a
// circle stays a circle under any scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  Shape shape() const override { return Shape::Circle; }
  std::array<float, 4> ScaledShape(Vector2 lossyScale) const override;
};

}  // namespace engine
