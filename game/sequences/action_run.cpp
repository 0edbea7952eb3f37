/*
 * Both entry points reduce to one bounds check on the next index: inside the list the entry is
 * executed, outside it the hub raises LastAction. ActionEvent separately maps an action to the hub
 * event that carries it.
 */
#include "game/sequences/action_run.h"

#include "game/sequences/event_manager.h"

namespace Sequences {

namespace {

// With three entries, AdvanceRun from 1 executes entry 2, and from 2 it raises LastAction and
// returns 3. The index is returned after that call has finished.
int RunEntry(int index, std::size_t length, EventManager& hub, const ExecuteEntry& execute) {
  if (index >= 0 && static_cast<std::size_t>(index) < length)
    execute(index);
  else
    hub.RaiseLastAction();
  return index;
}

}  // namespace

int BeginRun(std::size_t length, EventManager& hub, const ExecuteEntry& execute) {
  return RunEntry(0, length, hub, execute);
}

int AdvanceRun(int currentAction, std::size_t length, EventManager& hub,
               const ExecuteEntry& execute) {
  return RunEntry(currentAction + 1, length, hub, execute);
}

engine::OwnedEvent<EventManager>* ActionEvent(EventManager& hub, ActionType action) {
  switch (action) {
    case ActionType::goLeft:
      return &hub.GoLeft;
    case ActionType::goRight:
      return &hub.GoRight;
    case ActionType::goUp:
      return &hub.GoUp;
    case ActionType::goDown:
      return &hub.GoDown;
    case ActionType::jump:
      return &hub.Jump;
    case ActionType::shoot:
      return &hub.Shoot;
    case ActionType::grabColllectionable:
      return &hub.GrabCollectionable;
  }
  return nullptr;
}

}  // namespace Sequences
