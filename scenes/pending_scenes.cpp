// Scenes whose builders have not landed yet.
#include <string>

#include "scenes/scene_registry.h"

namespace scenes {

void BuildPlaceholder(const std::string& title);

void BuildBasicProgramingScene() { BuildPlaceholder("Basic programming"); }

}  // namespace scenes
