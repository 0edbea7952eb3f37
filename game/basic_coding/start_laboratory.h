#pragma once
// The laboratory start: the figure hops out of the machine to one unit above `startPoint`
// (0.5 s); the run begins when it gets there.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/basic_coding/i_start.h"

namespace BasicCoding {

class StartLaboratory : public IStart {
 public:
  engine::Handle<engine::Transform> player;
  engine::Handle<engine::Transform> startPoint;

  void ExecuteStart(std::function<void()> onComplete) override;

 protected:
  void Start() override;
};

}  // namespace BasicCoding
