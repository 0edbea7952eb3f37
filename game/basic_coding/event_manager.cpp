#include "game/basic_coding/event_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace BasicCoding {

engine::Handle<EventManager> EventManager::current_;

void EventManager::Awake() {
  current_ = this;
}

void EventManager::OnDestroy() {
  // A second hub that replaced this one stays current.
  if (current_.Is(this)) current_.reset();
}

void EventManager::LogUnheard(std::string_view eventName) {
  engine::log::Error(fmt::format("BasicCoding: {} raised with no subscriber", eventName));
}

}  // namespace BasicCoding
