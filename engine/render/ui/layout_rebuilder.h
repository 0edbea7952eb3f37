#pragma once
// Rebuilds the layouts of a subtree at once: first the content size fitters bottom-up (so a
// parent sees its children's new sizes), then the layout controllers top-down (a group
// places its children before they place theirs). Canvases do this before every frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
