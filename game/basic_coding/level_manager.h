#pragma once
// Carried by every level: its own background picture, handed to the game manager.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace BasicCoding {

class LevelManager : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> backGround;

 protected:
  void Start() override;
};

}  // namespace BasicCoding
