#pragma once
// The board elements with no behaviour of their own: the character reads their roles.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/sequences/board_roles.h"

namespace Sequences {

// Base of the cell-sized elements that stand on the board.
class GameElement : public engine::Component {};

class Goal : public GameElement, public IGoal {};

class Obstacle : public GameElement, public IObstacle {};

// A deadly zone.
class EnemyArea : public engine::Component, public IEnemy {};

// A cover that goes when the character steps on it (what lies beneath then acts).
class MaskHole : public engine::Component, public IRemovable {
 public:
  void Remove() override { gameObject().SetActive(false); }
};

// Marks an object that stands still on the board from the moment the level appears. Still
// objects sharing a cell (a mask hole over a hole) never fill a hole or water: only what
// moves over them does.
class BoardPiece : public engine::Component {};

}  // namespace Sequences
