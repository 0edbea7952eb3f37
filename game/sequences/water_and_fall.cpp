/*
 * Both triggers work by exclusion: whatever is not exempt and counts as moving deactivates the
 * whole object, not just its collider.
 */
#include "game/sequences/water_and_fall.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/sequences/collectionable.h"
#include "game/sequences/game_element.h"
#include "game/sequences/player.h"
#include "game/sequences/tongue.h"

namespace Sequences {

bool MovesOverBoard(const engine::GameObject& other) {
  if (!other.GetComponent<BoardPiece>()) return true;
  // Only the direct parent is checked, which is where Tongue attaches its catch.
  const engine::Transform* parent = other.transform().parent();
  return parent && parent->gameObject().GetComponent<Tongue>();
}

void Water::OnTriggerEnter2D(engine::Collider2D* other) {
  const engine::GameObject& o = other->gameObject();
  // Bug needs its own test: one riding a tongue counts as moving and would otherwise remove the
  // water.
  if (o.GetComponent<Player>() || o.GetComponent<Water>() || o.GetComponent<Bug>() ||
      o.GetComponent<Tongue>() || !MovesOverBoard(o))
    return;
  gameObject().SetActive(false);
}

void Fall::OnTriggerEnter2D(engine::Collider2D* other) {
  const engine::GameObject& o = other->gameObject();
  if (o.GetComponent<Player>() || o.GetComponent<Fall>() || !MovesOverBoard(o)) return;
  gameObject().SetActive(false);
}

}  // namespace Sequences
