/*
 * Registers the first instance to wake and keeps its object across scene loads; any other instance
 * destroys its own object.
 */
#include "game/core/flow/ddol.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

engine::Handle<DDOL> DDOL::instance_;

void DDOL::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine::World::Current().DontDestroyOnLoad(&gameObject());
}
