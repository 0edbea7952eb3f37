#include "game/basic_coding/player.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/basic_coding/event_manager.h"

namespace BasicCoding {

void Player::Start() {
  Subscribe();
  StartPosition = transform().position();
}

void Player::OnEnable() {
  // Subscribed first in Start; a figure switched off and on again listens again.
  if (started()) Subscribe();
}

void Player::OnDisable() {
  connections_.Clear();
}

void Player::Subscribe() {
  if (connections_.size() > 0) return;
  if (EventManager* hub = EventManager::current())
    connections_.Add(hub->RestartGame, [this] { HandleRestart(); });
}

void Player::HandleRestart() {
  engine::log::Info("Restart player");
  transform().SetPosition(StartPosition);
}

}  // namespace BasicCoding
