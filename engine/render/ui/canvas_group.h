#pragma once
// Fades and gates a whole interface subtree: `alpha` multiplies everything below (and nested
// groups' alphas), `interactable` false makes buttons below inert, `blocksRaycasts` false makes
// the subtree invisible to pointer hits.
#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Over `object` and its parents, as far as a group ignoring its parents.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
