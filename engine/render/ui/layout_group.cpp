/*
 * Turns the active children of a rect into positions and sizes, for rows, columns and grids.
 * SetLayout collects the children, works out a slot for each and writes it to the child's
 * transform; PreferredSize and MinSize answer the opposite question, how much room the content
 * wants, without moving anything. Axis 0 is x and axis 1 is y. Positions are worked out from the
 * top-left going down, and flipped to upward y when they are written. Nested groups are measured
 * through LayoutUtility, which calls back into their PreferredSize and MinSize.
 */
#include "engine/render/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/ui/layout_utility.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const {
  return gameObject().rectTransform();
}

// Sibling order is kept and becomes the visual order. A skipped child (inactive, without a rect,
// or ignoring layout) takes no slot and no spacing, and its transform stays as it was.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* rt = child->rectTransform();
    if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
  }
  return out;
}

// Both anchors collapse onto the parent's left or top edge, so the offset runs from that edge to
// the child's pivot. With pos 10, size 40 and pivot 0.5 the result is x = 30, or y = -30 because y
// grows upward.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size, bool setSize) {
  // The current size is read before the anchors change, since the rect may depend on them.
  if (!setSize) size = axis == 0 ? child.rect().width : child.rect().height;
  if (axis == 0) {
    child.anchorMin.x = child.anchorMax.x = 0;
    child.sizeDelta.x = size;
    child.anchoredPosition.x = pos + child.pivot.x * size;
  } else {
    child.anchorMin.y = child.anchorMax.y = 1;
    child.sizeDelta.y = size;
    child.anchoredPosition.y = -(pos + (1 - child.pivot.y) * size);
  }
}

namespace {
float PadStart(const RectOffset& p, int axis) {
  return axis == 0 ? p.left : p.top;
}
float PadTotal(const RectOffset& p, int axis) {
  return axis == 0 ? p.left + p.right : p.top + p.bottom;
}
float Along(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

// ---- horizontal / vertical

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
  const int main = vertical_ ? 1 : 0;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const auto children = LayoutChildren();
  float total = 0;
  for (auto* c : children) {
    const LayoutSizes s = LayoutUtility::Sizes(*c, axis);
    const float v = control ? (preferred ? s.preferred : s.min) : Along(c->rect().size(), axis);
    // Sizes add up along the stacking axis, while across it the largest child decides. Children
    // 100 and 50 wide with spacing 10 and padding 5 + 5 make a row ask for 170 and a column for
    // 110.
    total = axis == main ? total + v : std::max(total, v);
  }
  if (axis == main && children.size() > 1)
    total += spacing * static_cast<float>(children.size() - 1);
  return total + PadTotal(padding, axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  return Total(axis, true);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
  return Total(axis, false);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  RectTransform* self = Rect();
  if (!self) return;
  const auto children = LayoutChildren();
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  // Share of the leftover room that goes before the content: 0 packs toward the left or top, 1
  // toward the right or bottom.
  const Vector2 align = AnchorFractions(childAlignment);
  const Vector2 size = self->rect().size();
  const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
  const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
  const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

  // Main axis: preferred sizes, spare room shared by flexible weights.
  const std::size_t n = children.size();
  std::vector<float> mins(n), prefs(n), flex(n), slots(n);
  float sumMin = 0, sumPref = 0, sumFlex = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const LayoutSizes s = LayoutUtility::Sizes(*children[i], main);
    const float current = Along(children[i]->rect().size(), main);
    // An uncontrolled child has equal minimum and preferred sizes, so the shrinking branch cannot
    // apply to it.
    mins[i] = controlMain ? s.min : current;
    prefs[i] = controlMain ? s.preferred : current;
    // Force expand gives each child a weight of at least 1, so spare room is shared even when no
    // child asks for it.
    flex[i] = expandMain ? std::max(s.flexible, 1.f) : s.flexible;
    sumMin += mins[i];
    sumPref += prefs[i];
    sumFlex += std::max(0.f, flex[i]);
  }
  const float available =
      Along(size, main) - PadTotal(padding, main) - spacing * static_cast<float>(n - 1);
  const float spare = available - sumPref;
  // Scaling handles both axes itself, hence the return. With a controlled main size the flag has
  // no effect and children shrink toward their minimums instead.
  if (scaleChildrenToFit && !controlMain) {
    SetScaledLayout(children, main, available, sumPref);
    return;
  }
  float start = PadStart(padding, main);
  if (spare > 0 && sumFlex > 0) {
    // Spare room of 60 with weights 1 and 2 widens the slots by 20 and 40.
    for (std::size_t i = 0; i < n; ++i)
      slots[i] = prefs[i] + spare * std::max(0.f, flex[i]) / sumFlex;
  } else if (spare < 0 && controlMain && sumPref > sumMin) {
    // Not enough room: shrink from preferred toward minimum sizes.
    const float t = mathf::Clamp01((available - sumMin) / (sumPref - sumMin));
    // Minimums 50 and 20, preferred sizes 100 and 100 and 135 available give t = 65 / 130 = 0.5,
    // so the slots are 75 and 60. Below the sum of minimums t stays at 0 and the content
    // overflows.
    for (std::size_t i = 0; i < n; ++i) slots[i] = mathf::Lerp(mins[i], prefs[i], t);
  } else {
    for (std::size_t i = 0; i < n; ++i) slots[i] = prefs[i];
    // No child takes the spare room, so the block moves as a whole. When room is short the start
    // stays at the padding and the content runs past the far end.
    if (spare > 0) start += spare * Along(align, main);
  }
  float pos = start;
  for (std::size_t i = 0; i < n; ++i) {
    // An uncontrolled child keeps its size inside a widened slot and is aligned within it.
    const float childSize = controlMain ? slots[i] : prefs[i];
    PlaceChild(*children[i], main, pos + (slots[i] - childSize) * Along(align, main), childSize,
               true);
    pos += slots[i] + spacing;
  }

  // Cross axis: each child inside the padded band.
  const float band = Along(size, cross) - PadTotal(padding, cross);
  for (auto* c : children) {
    float s = Along(c->rect().size(), cross);
    if (controlCross) {
      const LayoutSizes ls = LayoutUtility::Sizes(*c, cross);
      // With a band of 100, minimum 20 and preferred 60, the child gets 60, or 100 when it
      // expands. A band of 10 still gives 20. The inner max keeps the upper bound from dropping
      // below the lower one, which std::clamp requires.
      const float upper = (expandCross || ls.flexible > 0) ? std::max(band, ls.min) : ls.preferred;
      s = std::clamp(band, ls.min, std::max(ls.min, upper));
    }
    PlaceChild(*c, cross, PadStart(padding, cross) + (band - s) * Along(align, cross), s, true);
  }
}

// Needs at least one child, which SetLayout checks first. PlaceChild does not fit here: the pivot
// offset must use the scaled extent, while sizeDelta keeps the unscaled size.
void HorizontalOrVerticalLayoutGroup::SetScaledLayout(const std::vector<RectTransform*>& children,
                                                      int main, float available, float sumPref) {
  const int cross = 1 - main;
  const Vector2 align = AnchorFractions(childAlignment);
  const Vector2 size = Rect()->rect().size();
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  // `available` already excludes the gaps, so they are added back to scale them together with the
  // children. Sizes totalling 300, gaps of 20 and 140 available give 160 / 320 = 0.5. The factor
  // never exceeds 1 and bottoms out at 0.
  const float k =
      sumPref > 0 && available < sumPref ? std::max(0.f, available + gaps) / (sumPref + gaps) : 1.f;
  const float used = (sumPref + gaps) * k;
  float pos = PadStart(padding, main) + std::max(0.f, available + gaps - used) * Along(align, main);
  const float band = Along(size, cross) - PadTotal(padding, cross);
  for (RectTransform* c : children) {
    // Written even when k is 1, which restores full size once the children fit again.
    c->SetLocalScale({k, k, 1});
    const Vector2 own = c->rect().size();
    const float m = Along(own, main) * k, x = Along(own, cross) * k;
    const float cpos = PadStart(padding, cross) + (band - x) * Along(align, cross);
    for (int axis : {main, cross}) {
      const float at = axis == main ? pos : cpos;
      const float extent = axis == main ? m : x;
      if (axis == 0) {
        c->anchorMin.x = c->anchorMax.x = 0;
        c->anchoredPosition.x = at + c->pivot.x * extent;
      } else {
        c->anchorMin.y = c->anchorMax.y = 1;
        c->anchoredPosition.y = -(at + (1 - c->pivot.y) * extent);
      }
    }
    pos += m + spacing * k;
  }
}

// ---- grid

void GridLayoutGroup::GridShape(int n, int& columns, int& rows) const {
  // An empty grid counts as one cell, so its preferred size is a single cell plus padding.
  columns = rows = 1;
  if (n <= 0) return;
  const int count = std::max(1, constraintCount);
  const RectTransform* self = Rect();
  const Vector2 size = self ? self->rect().size() : Vector2{};
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = count;
      // Division rounded up: 7 children in 3 columns need 3 rows.
      rows = (n + columns - 1) / columns;
      break;
    case Constraint::FixedRowCount:
      rows = count;
      columns = (n + rows - 1) / rows;
      break;
    case Constraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        const float w = size.x - padding.left - padding.right;
        // The last column has no gap after it, so one spacing is added to the width before
        // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small term
        // keeps rounding error from losing a column that fits exactly.
        columns = std::max(
            1, static_cast<int>(std::floor((w + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
        rows = (n + columns - 1) / columns;
      } else {
        const float h = size.y - padding.top - padding.bottom;
        rows = std::max(
            1, static_cast<int>(std::floor((h + spacing.y + 1e-3f) / (cellSize.y + spacing.y))));
        columns = (n + rows - 1) / rows;
      }
      break;
  }
  // Unused columns or rows would widen the block and spoil its alignment: 3 children with a fixed
  // count of 5 use 3 columns.
  columns = std::clamp(columns, 1, n);
  rows = std::clamp(rows, 1, n);
}

float GridLayoutGroup::PreferredSize(int axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  int cols = 1, rows = 1;
  // GridShape would derive the columns from the current width, so the wanted width assumes a
  // roughly square grid instead: 10 children ask for 4 columns.
  if (constraint == Constraint::Flexible && axis == 0 && startAxis == Axis::Horizontal) {
    cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
  } else {
    GridShape(n, cols, rows);
  }
  if (axis == 0)
    return padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
  return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
  RectTransform* self = Rect();
  if (!self) return;
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  GridShape(n, cols, rows);
  const Vector2 size = self->rect().size();
  const Vector2 align = AnchorFractions(childAlignment);
  // The block is aligned as a whole, so a partly filled last line does not shift it.
  const Vector2 block{cols * cellSize.x + (cols - 1) * spacing.x,
                      rows * cellSize.y + (rows - 1) * spacing.y};
  const float x0 = padding.left + (size.x - padding.left - padding.right - block.x) * align.x;
  const float y0 = padding.top + (size.y - padding.top - padding.bottom - block.y) * align.y;
  for (int i = 0; i < n; ++i) {
    int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    // Mirroring the index makes filling start at the chosen corner: with 3 columns, column 0
    // becomes 2.
    if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
      col = cols - 1 - col;
    if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) row = rows - 1 - row;
    PlaceChild(*children[static_cast<std::size_t>(i)], 0, x0 + col * (cellSize.x + spacing.x),
               cellSize.x, true);
    PlaceChild(*children[static_cast<std::size_t>(i)], 1, y0 + row * (cellSize.y + spacing.y),
               cellSize.y, true);
  }
}

}  // namespace engine
