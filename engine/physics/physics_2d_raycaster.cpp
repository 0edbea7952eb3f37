/*
 * Converts a screen point to world space, asks the physics for the colliders there and appends one
 * hit per object to the caller's list, leaving earlier entries alone.
 */
#include "engine/physics/physics_2d_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"

namespace engine {

Physics2DRaycaster::Physics2DRaycaster(PhysicsSystem& physics, InputSystem& input)
    : physics_(physics), input_(input) {}

void Physics2DRaycaster::Raycast(Vector2 screen, std::vector<PointerHit>& out) {
  const Vector3 world = input_.ScreenToWorld(screen);
  // The duplicate check starts here, so only hits added by this call count as repeats.
  const std::size_t first = out.size();
  for (Collider2D* c : physics_.OverlapPointAll(world.xy())) {
    if (!c->raycastTarget) continue;
    GameObject* object = &c->gameObject();
    const bool seen = std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                  [&](const PointerHit& h) { return h.object == object; });
    // An object with two colliders under the point gives one hit.
    if (seen) continue;
    PointerHit hit;
    hit.object = object;
    hit.module_priority = kModulePriority;
    hit.sorting_order = sorting_key_ ? sorting_key_(*object) : 0;
    hit.distance = object->transform().position().z;
    out.push_back(hit);
  }
}

}  // namespace engine
