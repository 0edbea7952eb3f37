#pragma once
// Finds the 2D colliders under a screen point, through the input system's screen-to-world
// conversion. Its hits rank below the interface's (module priority 0); among colliders the
// sorting key (if set by the rendering side) ranks first, then the nearer object (smaller z).
#include <functional>

#include "engine/core/pointer.h"

namespace engine {

class InputSystem;
class PhysicsSystem;

class Physics2DRaycaster : public PointerRaycaster {
 public:
  static constexpr int kModulePriority = 0;

  Physics2DRaycaster(PhysicsSystem& physics, InputSystem& input);
  void Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) override;

  // Ranks overlapping colliders the way they are drawn (e.g. sorting layer and order of a
  // sprite renderer): higher first.
  void SetSortingKey(std::function<int(const GameObject&)> key) { sorting_key_ = std::move(key); }

 private:
  PhysicsSystem& physics_;
  InputSystem& input_;
  std::function<int(const GameObject&)> sorting_key_;
};

}  // namespace engine
