/*
 * Flies in endless one-unit legs and checks after each whether an obstacle was hit. The contact
 * handler deals damage and sets a flag; the end of the leg then stops the bullet and reports to
 * the hub.
 */
#include "game/sequences/bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"
#include "game/sequences/event_manager.h"

namespace Sequences {

using namespace engine::tween;

// Must be called before Start, which reads the direction for both flight and spin.
void Bullet::SetDirection(int direction) {
  _direction = direction;
  if (direction == -1)
    if (auto* renderer = GetComponentInChildren<engine::SpriteRenderer>(true))
      renderer->flipX = true;
}

void Bullet::Start() {
  engine::Transform& t = transform();
  // Each loop continues from the last end: from x 2 with direction -1, the legs end at 1, 0, -1.
  flight_ = DOMoveX(t, t.position().x + static_cast<float>(_direction), kSpeed)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Incremental)
                .OnStepComplete([this] { LegEnded(); });
  if (rotate)
    DOLocalRotate(t, -static_cast<float>(_direction) * 360.f, kSpinSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void Bullet::LegEnded() {
  if (!obstacleHit) return;
  // The tweens loop without end, so they are stopped before their object is destroyed.
  Kill(transform());
  if (auto* hub = EventManager::current()) {
    hub->RaiseShotEnded();
    hub->RaiseNextAction();
  }
  engine::GameObject::Destroy(&gameObject());
}

void Bullet::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject& o = other->gameObject();
  // Both roles are read before the damage, which may discard the enemy.
  auto* damagable = o.GetComponent<IDamagable>();
  const bool obstacle = o.GetComponent<IObstacle>() != nullptr;
  if (damagable) damagable->GetDamage(damage);
  // Damage alone does not stop the bullet; it flies on through a target that is no obstacle.
  if (obstacle) obstacleHit = true;
}

}  // namespace Sequences
