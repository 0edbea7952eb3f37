#pragma once
// A developer's button that opens a scene by name.
#include <string>

#include "engine/core/component.h"

class TestButtonGoToScene : public engine::Component {
 public:
  std::string m_sceneToGo = "MainMenu";
  void GoToScene();
};
