#pragma once
// A grumpy board enemy: deadly to touch, takes bullet damage, blocks like an obstacle, and
// explodes when its life points run out.
#include <functional>

#include "game/sequences/board_roles.h"
#include "game/sequences/game_element.h"

namespace engine {
class Transform;
}

namespace Sequences {

class Enemy : public GameElement, public IEnemy, public IDamagable, public IObstacle {
 public:
  int _lifePoints = 1;
  // Builds the explosion at the top of the scene; none shows nothing.
  std::function<engine::GameObject*()> explosion;

  void GetDamage(int amount) override;
};

}  // namespace Sequences
