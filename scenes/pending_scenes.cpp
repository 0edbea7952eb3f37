// Scenes whose builders have not landed yet.
#include <string>

#include "scenes/scene_registry.h"

namespace scenes {

void BuildPlaceholder(const std::string& title);

void BuildSequencesScene() {
  BuildPlaceholder("Sequences");
}

}  // namespace scenes
