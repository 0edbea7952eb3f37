/*
 * Answers the grab event with two coroutines that switch the ore's contact box on and then off.
 */
#include "game/sequences/ore.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/sequences/collectionable.h"

namespace Sequences {

void Ore::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::GrabCollectionable), [this] { ActivateCollider(); });
}

void Ore::OnDisable() {
  hub_.Clear();
}

void Ore::Start() {
  RegisterCollectable(*this);
}

void Ore::ActivateCollider() {
  // Both coroutines start now, so their waits overlap: the second delay counts from the grab, not
  // from the opening.
  StartCoroutine(SetColliderAfter(kOpenAfter, true));
  StartCoroutine(SetColliderAfter(kCloseAfter, false));
}

engine::Routine Ore::SetColliderAfter(float seconds, bool enabled) {
  co_await engine::WaitSeconds{seconds};
  if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(enabled);
}

}  // namespace Sequences
