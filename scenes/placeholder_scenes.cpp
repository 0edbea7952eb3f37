// Temporary stand-ins while a scene's own builder is being written: a titled screen.
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

void BuildPlaceholder(const std::string& title) {
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(150, 212, 245));
  GameObject* canvas = MakeCanvas("Canvas");
  MakeLabel("Title", &canvas->transform(), title, 80, kCenter, {0, 0}, {1400, 200});
}

}  // namespace scenes
