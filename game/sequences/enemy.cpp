/*
 * Subtracts damage from the life points and, at zero or below, places the optional explosion and
 * destroys the enemy.
 */
#include "game/sequences/enemy.h"

#include "engine/core/transform.h"

namespace Sequences {

void Enemy::GetDamage(int amount) {
  _lifePoints -= amount;
  if (_lifePoints > 0) return;
  if (explosion)
    if (engine::GameObject* puff = explosion())
      puff->transform().SetPosition(transform().position());
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace Sequences
