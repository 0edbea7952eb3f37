/*
 * Keeps track of the current hub and raises the event that matches an action kind.
 */
#include "game/sequences/event_manager.h"

#include "engine/core/log.h"
#include "game/sequences/action_run.h"

namespace Sequences {

engine::Handle<EventManager> EventManager::current_;

// The hub that woke last becomes the current one.
void EventManager::Awake() {
  current_ = this;
}

void EventManager::RaiseAction(ActionType action) {
  if (HubEvent<>* event = ActionEvent(*this, action)) event->Raise();
}

void EventManager::LogMissingHub() {
  engine::log::Warning("EventManager.current is missing: the handler was not subscribed");
}

}  // namespace Sequences
