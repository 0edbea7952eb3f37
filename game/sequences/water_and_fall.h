#pragma once
// Water and holes: each goes away once it is filled, i.e. when something it does not let
// through lands in it. Water lets the character, other water, bugs and the tongue pass;
// a hole lets the character and other holes pass. Still board pieces sharing the cell (a
// mask hole over a hole) do not fill it.
#include "engine/core/component.h"
#include "game/sequences/board_roles.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class Water : public engine::Component, public IEnemy {
 protected:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class Fall : public engine::Component, public IFall {
 protected:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Whether `other` moves over the board: anything but a still board piece, or a still piece
// that a tongue is carrying.
bool MovesOverBoard(const engine::GameObject& other);

}  // namespace Sequences
