#pragma once
// Fits the camera on its object so that `sceneWidth` world units fill the screen width on any
// aspect ratio; taller screens see more height. With `sceneHeight` set, the camera also shows
// at least that height, so a sceneWidth x sceneHeight box stays whole on every shape (wider
// screens see more width). Fitted once, when the scene starts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"

class MatchWidth : public engine::Component {
 public:
  float sceneWidth = 13.f;
  float sceneHeight = 0.f;
  engine::Handle<engine::Camera> _camera;

  void AdjustCamera();

 protected:
  void Start() override;
};
