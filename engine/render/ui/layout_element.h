#pragma once
// Overrides of what layout groups read from an element. Negative values mean "not set".
#include "engine/core/component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// Makes its own rect as large as its content wants (labels, layout groups) on chosen axes.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

// A component that positions its children when layouts are rebuilt (layout groups, the
// snapping panel view).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayout() = 0;
};

}  // namespace engine
