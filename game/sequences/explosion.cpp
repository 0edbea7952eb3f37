/*
 * Runs two tweens of equal length, one growing the object to 1.6 and one fading its material alpha
 * to 0; the end of the growth destroys it.
 */
#include "game/sequences/explosion.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"

namespace Sequences {

void Explosion::Start() {
  using namespace engine::tween;
  engine::GameObject* self = &gameObject();
  DOScale(transform(), 1.6f, kSeconds).OnComplete([self] { engine::GameObject::Destroy(self); });
  // Without a sprite renderer only the fade is skipped.
  if (auto* r = GetComponent<engine::SpriteRenderer>())
    To<float>([r] { return r->materialAlpha; }, [r](float a) { r->materialAlpha = a; }, 0.f,
              kSeconds, r->ref());
}

}  // namespace Sequences
