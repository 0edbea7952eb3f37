// Scenes whose builders have not landed yet.
#include <string>

#include "scenes/scene_registry.h"

namespace scenes {

void BuildPlaceholder(const std::string& title);

void BuildMenuScene() { BuildPlaceholder("Menu"); }
void BuildMapScene() { BuildPlaceholder("Map"); }
void BuildLevelSelectorScene() { BuildPlaceholder("Level selector"); }
void BuildBasicProgramingScene() { BuildPlaceholder("Basic programming"); }
void RegisterTemplates(engine::World&) {}

}  // namespace scenes
