#include "game/core/ui/rotate_ui.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void RotateUI::Update() {
  // Game time: the spinner stops with the game when it is paused.
  transform().Rotate(rotationSpeed * engine::World::Current().clock().deltaTime);
}
