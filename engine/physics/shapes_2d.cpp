/*
 * Turns collider sizes and offsets into the four numbers a fixture is built from.
 */
#include <cmath>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"

namespace engine {

std::array<float, 4> BoxCollider2D::ScaledShape(Vector2 s) const {
  const float sx = std::fabs(s.x), sy = std::fabs(s.y);
  // Half extents drop the sign but the offset keeps it: width 2 and offset 1 at scale -3 give 3
  // and -3.
  return {offset.x * s.x, offset.y * s.y, std::fabs(size.x) * sx / 2, std::fabs(size.y) * sy / 2};
}

std::array<float, 4> CircleCollider2D::ScaledShape(Vector2 s) const {
  const float k = std::max(std::fabs(s.x), std::fabs(s.y));
  return {offset.x * s.x, offset.y * s.y, std::fabs(radius) * k, 0};
}

}  // namespace engine
