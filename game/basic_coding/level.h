#pragma once
// Carried by every level: names the animation its victory screen shows, and hands it over
// when the game manager announces the level is built.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace BasicCoding {

class Level : public engine::Component {
 public:
  // Template name of the victory animation.
  std::string VictoryAnimation;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connections connections_;
};

}  // namespace BasicCoding
