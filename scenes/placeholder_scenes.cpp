// Temporary stand-ins while a scene's own builder is being written: a titled screen with a
// home button back to the level selector.
#include "game/core/flow/home_button.h"
#include "game/core/global_constant.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

void BuildPlaceholder(const std::string& title) {
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(150, 212, 245));
  GameObject* canvas = MakeCanvas("Canvas");
  Transform* c = &canvas->transform();
  MakeLabel("Title", c, title, 80, kCenter, {0, 0}, {1400, 200});
  Button* home = MakeButton("HomeButton", c, UiSprite("home"), kTopLeft, {40, -30}, {150, 150});
  auto* homeButton = home->gameObject().AddComponent<HomeButton>();
  homeButton->sceneToLoad = GlobalConstant::Scenes::levelSelector;
  home->onClick.Subscribe([homeButton] { homeButton->LoadMenu(); });
}

}  // namespace scenes
