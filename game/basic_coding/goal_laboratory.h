#pragma once
// The laboratory goal: the figure walks to `entryPosition`, then into the cauldron at
// `calderoPosition` (0.5 s each). The victory follows at once, while it walks.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/basic_coding/i_goal.h"

namespace BasicCoding {

class GoalLaboratory : public IGoal {
 public:
  engine::Handle<engine::Transform> player;
  engine::Handle<engine::Transform> entryPosition;
  engine::Handle<engine::Transform> calderoPosition;

  void ExecuteEnd(std::function<void()> onComplete) override;

 protected:
  void Start() override;
};

}  // namespace BasicCoding
