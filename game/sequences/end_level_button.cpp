#include "game/sequences/end_level_button.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"

namespace Sequences {

void EndLevelButton::OnEnable() {
  engine::Transform& t = transform();
  if (!placed_) {
    placedLocal_ = t.localPosition();
    placed_ = true;
  }
  engine::tween::Kill(t);
  t.SetLocalPosition(placedLocal_);
  const engine::Vector3 placed = t.position();
  t.SetPosition({placed.x, placed.y - kDrop, placed.z});
  engine::tween::DOMoveY(t, placed.y, kRiseSeconds).SetDelay(kDelay);
}

void EndLevelButton::OnDisable() {
  engine::tween::Kill(transform());
  transform().SetLocalPosition(placedLocal_);
}

}  // namespace Sequences
