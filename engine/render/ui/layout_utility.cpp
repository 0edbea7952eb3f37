/*
 * Works out an element's size wishes in layers: the current size first, then a group's content or
 * a label's text, then the LayoutElement values that are set. Measuring a group recurses through
 * its children.
 */
#include "engine/render/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/ui/layout_element.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"

namespace engine {

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  auto* le = rect.gameObject().GetComponent<LayoutElement>();
  return le && le->enabled() && le->ignoreLayout;
}

LayoutSizes LayoutUtility::Sizes(const RectTransform& rect, int axis) {
  const GameObject& o = rect.gameObject();
  const Vector2 current = rect.rect().size();
  LayoutSizes s;
  s.preferred = s.min = axis == 0 ? current.x : current.y;
  // An enabled group takes precedence over a label on the same object.
  if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled()) {
    s.preferred = g->PreferredSize(axis);
    s.min = g->MinSize(axis);
  } else if (auto* t = o.GetComponent<Text>(); t && t->enabled()) {
    s.preferred = axis == 0 ? t->preferredWidth() : t->preferredHeight();
    s.min = 0;
  }
  if (auto* le = o.GetComponent<LayoutElement>(); le && le->enabled()) {
    const float mn = axis == 0 ? le->minWidth : le->minHeight;
    const float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
    const float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    // Zero counts as set; only negative values fall through.
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // Preferred wins over a larger minimum: minimum 200 with preferred 100 gives 100 for both.
  s.min = std::min(s.min, s.preferred);
  return s;
}

}  // namespace engine
