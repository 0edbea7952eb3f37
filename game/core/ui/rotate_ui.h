#pragma once
// Spins its object about z at a constant speed (busy indicators, decorations).
#include "engine/core/component.h"

class RotateUI : public engine::Component {
 public:
  float rotationSpeed = 200.f;  // degrees per second; positive is counter-clockwise

 protected:
  void Update() override;
};
