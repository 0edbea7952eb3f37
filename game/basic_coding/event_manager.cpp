#include "game/basic_coding/event_manager.h"

namespace BasicCoding {

engine::Handle<EventManager> EventManager::current_;

void EventManager::Awake() {
  current_ = this;
}

void EventManager::OnDestroy() {
  // A second hub that replaced this one stays current.
  if (current_.Is(this)) current_.reset();
}

}  // namespace BasicCoding
