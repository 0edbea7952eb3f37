/*
 * Moves its object with the pointer by adding the offset taken at drag start to the pointer's
 * world position.
 */
#include "engine/render/ui/drag_follower.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

Vector3 DragFollower::WorldPoint(const PointerEventData& e) const {
  const Vector2 w = World::Current().System<RenderSystem>().CurrentView().ScreenToWorld(e.position);
  // Taking the object's own z makes the offset's z zero, so dragging keeps its depth.
  return {w.x, w.y, transform().position().z};
}

void DragFollower::OnBeginDrag(PointerEventData& e) {
  dragging_ = true;
  offset_ = transform().position() - WorldPoint(e);
}

void DragFollower::OnDrag(PointerEventData& e) {
  if (dragging_) transform().SetPosition(WorldPoint(e) + offset_);
}

void DragFollower::OnEndDrag(PointerEventData& e) {
  // Applies the final pointer position while `dragging_` is still set, since OnDrag ignores calls
  // after that.
  OnDrag(e);
  dragging_ = false;
}

}  // namespace engine
