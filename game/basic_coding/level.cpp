/*
 * While enabled, passes the level's victory animation name to the current event manager on
 * LoadLevel, if there is one.
 */
#include "game/basic_coding/level.h"

#include "game/basic_coding/event_manager.h"

namespace BasicCoding {

void Level::OnEnable() {
  connections_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] {
    if (EventManager* hub = EventManager::current()) hub->RaiseSetAnimations(VictoryAnimation);
  });
}

void Level::OnDisable() {
  connections_.Clear();
}

}  // namespace BasicCoding
