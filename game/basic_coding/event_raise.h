#pragma once
// The two ways this game raises its events. A guarded raise is for events that may have no
// listener (a board without pieces in play). An unguarded raise is for events the scene and
// the level always listen to; nobody listening there means broken content, which is logged
// as an error naming the event instead of failing, and the raise does nothing.
#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace BasicCoding {

// Returns whether any handler ran.
template <typename... Params, typename... Args>
bool RaiseGuarded(const engine::Event<Params...>& event, Args&&... args) {
  if (event.empty()) return false;
  event.Raise(std::forward<Args>(args)...);
  return true;
}

void LogUnheardEvent(std::string_view eventName);

template <typename... Params, typename... Args>
bool RaiseUnguarded(std::string_view eventName, const engine::Event<Params...>& event,
                    Args&&... args) {
  if (event.empty()) {
    LogUnheardEvent(eventName);
    return false;
  }
  event.Raise(std::forward<Args>(args)...);
  return true;
}

}  // namespace BasicCoding
