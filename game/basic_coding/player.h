#pragma once
// The figure. It remembers where it stood when the level started and jumps back there when
// the board restarts (position only: a spin in progress keeps its angle).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace BasicCoding {

class Player : public engine::Component {
 public:
  engine::Vector3 StartPosition{};

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void HandleRestart();

  float start_rotation_ = 0;
  engine::Connections connections_;
};

}  // namespace BasicCoding
