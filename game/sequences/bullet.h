#pragma once
// The character's shot: flies one cell per leg at 4 units per second in its direction until
// the leg in which it met an obstacle ends; then it idles the character, ends the step and
// goes. Damage is dealt at the contact.
#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"
#include "game/sequences/board_roles.h"

namespace Sequences {

class Bullet : public engine::Component, public IDirection {
 public:
  static constexpr float kSpeed = 4;           // units per second
  static constexpr float kSpinSeconds = 0.4f;  // one turn when `rotate` is set

  int damage = 1;
  bool rotate = false;
  int _direction = 1;
  bool obstacleHit = false;

  void SetDirection(int direction) override;

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void LegEnded();
  engine::tween::TweenHandle flight_;
};

}  // namespace Sequences
