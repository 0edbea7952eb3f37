/*
 * Answers what the canvas groups above an object add up to, by walking from the object to the root
 * through one shared helper.
 */
#include "engine/render/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
  // Starts at the object itself. Disabled groups are passed over, and a group that ignores its
  // parents is still visited before the walk ends.
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!visit(*g)) return;
    if (g->ignoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  // The assignment doubles as the visitor's result, so the first false ends the walk.
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
