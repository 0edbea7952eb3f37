#pragma once
// The level selector of the chosen stage: the stage's background, the category title and one
// level button per level file of the stage, in level order under `grid`.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "game/core/global_constant.h"

class LockedGamePopup;

class LevelSelectorManager : public engine::Component {
 public:
  engine::Handle<engine::Transform> grid;
  std::string _GO_LevelButton;  // the level-button template
  engine::Handle<engine::Image> Background;
  engine::Handle<engine::Text> title;
  std::shared_ptr<engine::Sprite> acuapark_Background, laboratorio_Background, barco_Background,
      mono_Background, topo_Background, ninja_Background, rana_Background, submarino_Background;
  engine::Handle<LockedGamePopup> lockedGamePopup;
  // The title's colour on a stage whose background would swallow the title's own (a night
  // sky); none keeps it.
  std::array<std::optional<engine::Color>, GlobalConstant::kPeanaCount> stageTitleColour;

  void OpenLockedGamePopup(int level);

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<engine::Sprite> StageBackground(int stage) const;
};
