#pragma once
// The things the character collects. Each registers itself with the game manager before its
// first frame, after the load has reset the counter, so the counter ends with the level's
// number of collectables and the picture of the last one registered.
#include "engine/core/component.h"
#include "game/sequences/board_roles.h"
#include "game/sequences/game_element.h"

namespace Sequences {

// GameManager::AddCollectionable with the sprite of `self`'s object.
void RegisterCollectable(engine::Component& self);

class Collectionable : public GameElement, public ICollectable {
 protected:
  void Start() override { RegisterCollectable(*this); }
};

// Fetched by the tongue.
class Bug : public engine::Component, public ICollectable {
 protected:
  void Start() override { RegisterCollectable(*this); }
};

}  // namespace Sequences
