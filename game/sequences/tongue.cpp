/*
 * One tween carries the tip both ways. Start launches it, the first contact with a collectable or
 * an obstacle rewinds it, and its return to the start calls EndTonge, which reports the catch,
 * ends the step and destroys the object.
 */
#include "game/sequences/tongue.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/shortcuts.h"
#include "game/sequences/event_manager.h"

namespace Sequences {

using namespace engine::tween;

void Tongue::Start() {
  engine::Transform& t = transform();
  // Created against a wall (or a catch): the first contact came before the first frame,
  // so there is nothing to pull back.
  if (retracting_) {
    EndTonge();
    return;
  }
  if (auto* line = _line.get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, t.position());
    line->SetPosition(1, t.position());
  }
  // Endless incremental loops add one unit per leg: from x = 2 facing right the tip reaches 3, 4,
  // 5 and so on until a contact rewinds it.
  shot_ = DOMoveX(t, t.position().x + static_cast<float>(_direction), kLegSeconds)
              .SetEase(Ease::Linear)
              .SetLoops(-1, LoopType::Incremental)
              .OnRewind([this] { EndTonge(); })
              .OnComplete([this] { EndTonge(); });
}

void Tongue::Update() {
  if (auto* line = _line.get()) line->SetPosition(1, transform().position());
}

void Tongue::OnTriggerEnter2D(engine::Collider2D* other) {
  if (ended_) return;
  engine::GameObject& o = other->gameObject();
  const bool collectable = o.GetComponent<ICollectable>() != nullptr;
  // Parenting makes the catch ride back and lets EndTonge find it as a child.
  if (collectable) o.transform().SetParent(&transform());
  if ((collectable || o.GetComponent<IObstacle>()) && !retracting_) {
    retracting_ = true;
    shot_.SmoothRewind();
  }
}

void Tongue::EndTonge() {
  if (ended_) return;
  // Set first, so a repeated call cannot end the step twice.
  ended_ = true;
  Kill(transform());
  engine::GameObject* grabbed = nullptr;
  if (transform().childCount() > 0) {
    grabbed = &transform().GetChild(0)->gameObject();
    grabbed->transform().SetParent(nullptr);
  }
  if (auto* hub = EventManager::current()) {
    // The catch, null if there is none, is announced before the step ends.
    hub->RaiseTongueEnd(grabbed);
    hub->RaiseNextAction();
  }
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace Sequences
