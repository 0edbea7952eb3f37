#pragma once
// The frog's shot: the tip shoots out one cell every 0.15 s with a line from the mouth, grabs
// the first collectable it meets (which rides on the tip), and retracts at its own pace when
// it meets a collectable or an obstacle; back at the mouth it hands the catch to the
// character, ends the step and goes.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "game/sequences/board_roles.h"

namespace engine {
class LineRenderer;
}

namespace Sequences {

class Tongue : public engine::Component, public IDirection {
 public:
  static constexpr float kLegSeconds = 0.15f;

  engine::Handle<engine::LineRenderer> _line;
  int _direction = 1;

  void SetDirection(int direction) override { _direction = direction; }
  void EndTonge();

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::tween::TweenHandle shot_;
  bool ended_ = false;
  bool retracting_ = false;
};

}  // namespace Sequences
