#pragma once
// The subscriptions a sequences component holds on the event hub. Scene teardown and
// Destroy remove objects one root at a time, so the hub may be gone before a listener's
// OnDisable runs; a plain engine::ScopedConnection would then unsubscribe from a freed
// event. These connections watch the hub through a handle and skip the removal once it is
// gone. Typical use:
//   void OnEnable() override { hub_.Add(&EventManager::GoalReach, [this] { GoalReached(); }); }
//   void OnDisable() override { hub_.Clear(); }
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/sequences/event_manager.h"

namespace Sequences {

class HubConnections {
 public:
  HubConnections() = default;
  HubConnections(const HubConnections&) = delete;
  HubConnections& operator=(const HubConnections&) = delete;
  ~HubConnections() { Clear(); }

  // Subscribes `handler` to `event` of EventManager::current(). Without a hub nothing is
  // subscribed and false is returned (logged: a sequences scene always has one).
  template <typename... Args, typename F>
  bool Add(engine::Event<Args...> EventManager::*event, F&& handler) {
    EventManager* hub = EventManager::current();
    if (!hub) {
      LogMissingHub();
      return false;
    }
    const engine::EventToken token = (hub->*event).Subscribe(std::forward<F>(handler));
    entries_.push_back({hub, [event, token](EventManager& h) { (h.*event).Unsubscribe(token); }});
    return true;
  }

  // Removes exactly the handlers added here from every hub that still exists.
  void Clear() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& entry : entries)
      if (EventManager* hub = entry.hub.get()) entry.remove(*hub);
  }

  std::size_t size() const { return entries_.size(); }

 private:
  static void LogMissingHub();

  struct Entry {
    engine::Handle<EventManager> hub;
    std::function<void(EventManager&)> remove;
  };
  std::vector<Entry> entries_;
};

}  // namespace Sequences
