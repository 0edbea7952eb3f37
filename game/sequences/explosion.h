#pragma once
// The puff an enemy leaves: it swells and fades in 0.4 s, then goes.
#include "engine/core/component.h"

namespace Sequences {

class Explosion : public engine::Component {
 public:
  static constexpr float kSeconds = 0.4f;

 protected:
  void Start() override;
};

}  // namespace Sequences
