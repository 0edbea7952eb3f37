/*
 * Forwards overlap queries to the PhysicsSystem of the current World; the single-result forms run
 * the whole query and keep its first entry.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius) {
  return World::Current().System<PhysicsSystem>().OverlapCircleAll(center, radius);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius) {
  auto all = OverlapCircleAll(center, radius);
  // Results come sorted by serial, so among overlapping colliders the lowest serial wins.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  return World::Current().System<PhysicsSystem>().OverlapPointAll(point);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  auto all = OverlapPointAll(point);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
