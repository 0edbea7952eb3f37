/*
 * Walks a subtree twice, first resizing rects to their content and then positioning children
 * inside the final sizes. Both walks skip inactive branches entirely, and the order matters
 * because the second reads the sizes the first has written.
 */
#include "engine/render/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/render/ui/layout_element.h"
#include "engine/render/ui/layout_utility.h"

namespace engine {
namespace {

void Fit(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  for (const auto& child : o.children()) Fit(*child);
  auto* fitter = o.GetComponent<ContentSizeFitter>();
  auto* rt = o.rectTransform();
  if (!fitter || !fitter->enabled() || !rt) return;
  // Starting from the current size lets an unconstrained axis keep its value.
  Vector2 size = rt->rect().size();
  const ContentSizeFitter::FitMode modes[2] = {fitter->horizontalFit, fitter->verticalFit};
  bool changed = false;
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == ContentSizeFitter::FitMode::Unconstrained) continue;
    const LayoutSizes s = LayoutUtility::Sizes(*rt, axis);
    const float v = modes[axis] == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred;
    (axis == 0 ? size.x : size.y) = v;
    changed = true;
  }
  if (changed) rt->SetSizeWithCurrentAnchors(size);
}

void Place(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  // The cast finds controllers of unrelated component types. Several on one object run in
  // component order, so a later one can overwrite an earlier one's placement.
  for (const auto& c : o.components())
    if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && c->enabled()) lc->SetLayout();
  for (const auto& child : o.children()) Place(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  Fit(root.gameObject());
  Place(root.gameObject());
}

}  // namespace engine
