#pragma once
// The water-park goal: the figure slides one unit past the goal while spinning one turn
// (1 s). The victory follows at once, while it slides.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/basic_coding/i_goal.h"

namespace BasicCoding {

class GoalAquapark : public IGoal {
 public:
  engine::Handle<engine::Transform> player;

  void ExecuteEnd(std::function<void()> onComplete) override;

 protected:
  void Start() override;
};

}  // namespace BasicCoding
