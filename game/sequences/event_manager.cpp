#include "game/sequences/event_manager.h"

namespace Sequences {

engine::Handle<EventManager> EventManager::current_;

void EventManager::Awake() {
  current_ = this;
}

}  // namespace Sequences
