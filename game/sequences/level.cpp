/*
 * Passes the level's settings on through the event hub: each LoadLevel runs five handlers, and
 * each raises one group of settings. The fields are read when the event fires, so values set after
 * OnEnable but before LoadLevel still count.
 */
#include "game/sequences/level.h"

namespace Sequences {

void Level::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetDirectionButtons(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetActionsButtons(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetLoop(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetFunction(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetAnimations(); });
}

void Level::OnDisable() {
  hub_.Clear();
}

void Level::SetDirectionButtons() {
  // The hub is looked up again on every call, as these setters are public and may run without one;
  // then nothing is raised.
  if (auto* hub = EventManager::current())
    hub->RaiseSetDirectionButtons(LeftDirection, RightDirection, UpDirection, DownDirection);
}

void Level::SetActionsButtons() {
  if (auto* hub = EventManager::current()) hub->RaiseSetActionsButttons(actionButtons);
}

void Level::SetLoop() {
  if (auto* hub = EventManager::current()) hub->RaiseSetLoopButtton(LoopButton);
}

void Level::SetFunction() {
  if (auto* hub = EventManager::current()) hub->RaiseSetFunctionButton(FunctionButton);
}

void Level::SetAnimations() {
  if (auto* hub = EventManager::current())
    hub->RaiseSetAnimations(VictoryAnimation, DefeatAnimation);
}

}  // namespace Sequences
