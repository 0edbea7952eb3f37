#include "game/basic_coding/level.h"

#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/event_raise.h"

namespace BasicCoding {

void Level::OnEnable() {
  EventManager* hub = EventManager::current();
  if (!hub) return;
  connections_.Add(hub->LoadLevel, [this, hub] {
    RaiseUnguarded("SetAnimations", hub->SetAnimations, VictoryAnimation);
  });
}

void Level::OnDisable() {
  connections_.Clear();
}

}  // namespace BasicCoding
