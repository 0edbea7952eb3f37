#pragma once
// The water-park start: the figure spins one full turn backwards out of its ring (2 s) and
// the run begins at once, while it is still spinning.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/basic_coding/i_start.h"

namespace BasicCoding {

class StartAquapark : public IStart {
 public:
  engine::Handle<engine::Transform> player;

  void ExecuteStart(std::function<void()> onComplete) override;

 protected:
  void Start() override;
};

}  // namespace BasicCoding
