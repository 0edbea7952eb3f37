#pragma once
// Loads a scene after a delay, once the scene has started.
#include "engine/core/component.h"
#include "game/core/global_constant.h"

class SceneLoader : public engine::Component {
 public:
  GlobalConstant::Scenes _sceneToLoad = GlobalConstant::Scenes::menu;
  float _delay = 0;

  void LoadScene();

 protected:
  void Awake() override;
  void Start() override;
};
