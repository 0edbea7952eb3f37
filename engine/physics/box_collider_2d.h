#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// An axis-aligned box in the object's local space: it turns with the object and its size
// is multiplied by the object's lossy scale.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  Shape shape() const override { return Shape::Box; }
  std::array<float, 4> ScaledShape(Vector2 lossyScale) const override;
};

}  // namespace engine
