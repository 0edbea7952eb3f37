#pragma once
// Handing out the steps of a run. The game manager keeps the action list and the index of
// the executing entry; these two calls decide what happens at GO and whenever a step ends,
// so the rule lives in one place: execute the next entry while there is one, otherwise the
// list is exhausted and LastAction is raised (the character fades out and the level reloads
// unless the run already won or lost).
//
// A list without a single entry (an empty loop alone, or a call of an empty function body)
// counts as exhausted at once: nothing would ever raise NextAction, and without LastAction
// the editor would stay locked after GO.
#include <cstddef>
#include <functional>

#include "engine/core/event.h"
#include "game/sequences/action_type.h"

namespace Sequences {

class EventManager;

// Executes one entry of the action list by its index.
using ExecuteEntry = std::function<void(int index)>;

// GO: executes entry 0 of a list of `length` entries, or raises LastAction on `hub` when the
// list is empty. Returns the new index of the executing entry (0).
int BeginRun(std::size_t length, EventManager& hub, const ExecuteEntry& execute);

// A step ended: executes the entry after `currentAction`, or raises LastAction when there is
// none. Returns the new index (currentAction + 1).
int AdvanceRun(int currentAction, std::size_t length, EventManager& hub,
               const ExecuteEntry& execute);

// The event an action piece raises when it executes (EventManager::RaiseAction); null for a
// value outside the enumeration (which raises nothing).
engine::OwnedEvent<EventManager>* ActionEvent(EventManager& hub, ActionType action);

}  // namespace Sequences
