#pragma once
// On a button of an end-of-level panel: each time the panel opens, the button drops out of
// sight and rises back to where the scene placed it, after the animation and the text have
// appeared, so the child first sees the result and only then the choices.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Sequences {

class EndLevelButton : public engine::Component {
 public:
  static constexpr float kDrop = 10;  // world units: below the bottom of the screen
  static constexpr float kDelay = 1.5f;
  static constexpr float kRiseSeconds = 0.8f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Where the scene placed the button, in its parent; read once, so a panel reopened in the
  // middle of a rise still aims at the placed spot.
  bool placed_ = false;
  engine::Vector3 placedLocal_;
};

}  // namespace Sequences
