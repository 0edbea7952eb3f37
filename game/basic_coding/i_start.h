#pragma once
// The start animation of a level: the figure leaves its start, then the run along the path
// begins. `onComplete` may be empty.
#include <functional>

#include "engine/core/component.h"

namespace BasicCoding {

class IStart : public engine::Component {
 public:
  virtual void ExecuteStart(std::function<void()> onComplete) = 0;
};

}  // namespace BasicCoding
