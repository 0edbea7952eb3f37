#include "game/basic_coding/player.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "game/basic_coding/event_manager.h"

namespace BasicCoding {

void Player::Start() {
  Subscribe();
  StartPosition = transform().position();
  start_rotation_ = transform().localRotation();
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
  connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] { HandleRestart(); });
}

void Player::HandleRestart() {
  engine::log::Info("Restart player");
  // A start or goal animation still playing (again pressed while the figure walks into the
  // goal, a wrong first piece during the start's spin) would carry the figure off its start
  // again or leave it tilted: stop it, and stand the figure as it stood at the start.
  if (engine::tween::Kill(transform()) > 0) transform().SetLocalRotation(start_rotation_);
  transform().SetPosition(StartPosition);
}

}  // namespace BasicCoding
