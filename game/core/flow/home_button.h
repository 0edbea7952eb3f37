#pragma once
// A button that leaves the current screen for `sceneToLoad` (the menu, the map...), stopping
// every running tween first so nothing animates objects of the scene being left.
#include <functional>

#include "engine/core/component.h"
#include "game/core/global_constant.h"

class HomeButton : public engine::Component {
 public:
  GlobalConstant::Scenes sceneToLoad = GlobalConstant::Scenes::menu;

  void LoadMenu();

 protected:
  void Awake() override;
};
