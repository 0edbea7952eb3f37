#pragma once
// The goal animation of a level, played once the figure has passed every socket. Both goals
// of this game call `onComplete` (which saves the progress and opens the victory screen) as
// soon as their animation starts. `onComplete` may be empty.
#include <functional>

#include "engine/core/component.h"

namespace BasicCoding {

class IGoal : public engine::Component {
 public:
  virtual void ExecuteEnd(std::function<void()> onComplete) = 0;
};

}  // namespace BasicCoding
