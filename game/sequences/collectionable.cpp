/*
 * Reports a collectable to the current game manager, or does nothing without one.
 */
#include "game/sequences/collectionable.h"

#include "engine/render/sprite_renderer.h"
#include "game/sequences/game_manager.h"

namespace Sequences {

void RegisterCollectable(engine::Component& self) {
  GameManager* manager = GameManager::current();
  if (!manager) return;
  auto* renderer = self.GetComponentInChildren<engine::SpriteRenderer>(true);
  // An object without a sprite renderer is still registered, with a null picture.
  manager->AddCollectionable(renderer ? renderer->sprite : nullptr);
}

}  // namespace Sequences
