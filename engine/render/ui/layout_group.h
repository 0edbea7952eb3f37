#pragma once
// Layout groups place the active children of their rect in sibling order, anchored to the
// parent's top-left corner. Horizontal and vertical groups stack children with spacing and
// padding, optionally controlling their size and sharing spare room between them; the grid
// places fixed-size cells row by row (or column by column) with a column or row constraint.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/ui/layout_element.h"
#include "engine/render/ui/text_anchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size the group's content asks for, on one axis.
  virtual float PreferredSize(int axis) const = 0;
  virtual float MinSize(int axis) const { return PreferredSize(axis); }

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform* Rect() const;
  // Sets a child's position (top-left of its slot, measured from the parent's top-left) and
  // optionally its size on one axis.
  static void PlaceChild(RectTransform& child, int axis, float pos, float size, bool setSize);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  // When the children (at their own sizes) do not fit along the main axis, all of them and
  // the spacing are scaled down by one factor until they do (a crowded row stays whole and
  // in order instead of running past its end); otherwise every child's scale is 1.
  bool scaleChildrenToFit = false;

  float PreferredSize(int axis) const override;
  float MinSize(int axis) const override;
  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  float Total(int axis, bool preferred) const;
  void SetScaledLayout(const std::vector<RectTransform*>& children, int main, float available,
                       float sumPref);
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for `n` children in the current rect.
  void GridShape(int n, int& columns, int& rows) const;
  float PreferredSize(int axis) const override;
  void SetLayout() override;
};

}  // namespace engine
