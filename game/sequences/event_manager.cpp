#include "game/sequences/event_manager.h"

#include "engine/core/log.h"

namespace Sequences {

engine::Handle<EventManager> EventManager::current_;

void EventManager::Awake() {
  current_ = this;
}

void EventManager::LogMissingHub() {
  engine::log::Warning("EventManager.current is missing: the handler was not subscribed");
}

}  // namespace Sequences
