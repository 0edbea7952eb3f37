#pragma once
// What an element asks of a layout: minimum, preferred and flexible size per axis (0 = x,
// 1 = y). Read from a LayoutElement when set, else from a layout group's content or a label's
// text, else the element's current size (so a plain element keeps its size).
namespace engine {

class RectTransform;

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutUtility {
 public:
  static LayoutSizes Sizes(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis) {
    return Sizes(rect, axis).preferred;
  }
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
