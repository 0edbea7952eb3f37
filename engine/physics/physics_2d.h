#pragma once
// Queries on the current World's 2D physics, where the objects are now.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

struct Physics2D {
  // Every enabled collider overlapping the circle; a shape touching the edge counts.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius);
  static Collider2D* OverlapCircle(Vector2 center, float radius);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
  static Collider2D* OverlapPoint(Vector2 point);
};

}  // namespace engine
