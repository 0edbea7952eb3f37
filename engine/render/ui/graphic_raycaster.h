#pragma once
// Finds the interface elements of its canvas under a screen point: every active, enabled
// graphic with raycastTarget whose rect contains the point, skipping subtrees whose canvas
// groups do not block raycasts. Top-most first: canvas sorting order, then draw order (later
// in the hierarchy is on top). Registered with the InputSystem while enabled, above physics.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/pointer.h"

namespace engine {

class GraphicRaycaster : public Component, public PointerRaycaster {
 public:
  static constexpr int kModulePriority = 100;

  void Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
