#pragma once
// The motion of one part of an end-of-level animation (a confetti strip, a star, the
// jumping character, a rain drop, a puff). It plays while the part is shown and stops, back
// on its placed pose, when it is hidden, so a panel opened again starts the animation afresh.
// Distances are in the parent's units (interface units on a canvas).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Sequences {

class EndLevelMotion : public engine::Component {
 public:
  enum class Kind {
    Fall,     // down by `amount`, turning, over and over (confetti)
    Drizzle,  // down by `amount`, fading at the end, over and over (rain)
    Hop,      // up by `amount` and back, over and over (the happy character)
    Twinkle,  // swelling by `amount` and back, over and over (stars)
    Sway,     // sideways by `amount` and back, over and over (the cloud)
    Pop,      // growing from nothing with an overshoot, once (a puff, a star appearing)
  };

  Kind kind = Kind::Hop;
  float amount = 60;
  float duration = 1;
  float delay = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restore();
  bool placed_ = false;
  engine::Vector3 position_;
  engine::Vector3 scale_;
  float rotation_ = 0;
  float alpha_ = 1;
};

}  // namespace Sequences
