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
  // In the parent's space, so the rise ends where the scene placed the button even when the
  // camera (which the interface follows) moves during it.
  const float perLocal = t.parent() ? t.parent()->lossyScale().y : 1.f;
  const float drop = perLocal > 0 ? kDrop / perLocal : kDrop;
  t.SetLocalPosition({placedLocal_.x, placedLocal_.y - drop, placedLocal_.z});
  engine::tween::DOLocalMoveY(t, placedLocal_.y, kRiseSeconds).SetDelay(kDelay);
}

void EndLevelButton::OnDisable() {
  engine::tween::Kill(transform());
  transform().SetLocalPosition(placedLocal_);
}

}  // namespace Sequences
