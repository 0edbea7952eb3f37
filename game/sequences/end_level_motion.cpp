/*
 * Plays one motion on a part, chosen by kind, with targets computed from the placed pose. The
 * first enable records position, scale, rotation and alpha. Every enable and disable then goes
 * through Restore, so a motion begins from that pose rather than from where the last one stopped.
 */
#include "game/sequences/end_level_motion.h"

#include "engine/core/game_object.h"
#include "engine/render/ui/image.h"
#include "engine/tween/shortcuts.h"

namespace Sequences {

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;

}  // namespace

void EndLevelMotion::OnEnable() {
  engine::Transform& t = transform();
  if (!placed_) {
    position_ = t.localPosition();
    scale_ = t.localScale();
    rotation_ = t.localRotation();
    if (auto* image = GetComponent<engine::Image>()) alpha_ = image->color.a;
    placed_ = true;
  }
  Restore();
  namespace tw = engine::tween;
  switch (kind) {
    case Kind::Fall:
      tw::DOLocalMoveY(t, position_.y - amount, duration)
          .SetEase(Ease::Linear)
          .SetDelay(delay)
          .SetLoops(-1);
      // A turn takes 0.7 of the fall's time, so turning and falling do not repeat in step.
      tw::DOLocalRotate(t, rotation_ + 360, duration * 0.7f)
          .SetEase(Ease::Linear)
          .SetDelay(delay)
          .SetLoops(-1);
      break;
    case Kind::Drizzle: {
      tw::DOLocalMoveY(t, position_.y - amount, duration)
          .SetEase(Ease::InQuad)
          .SetDelay(delay)
          .SetLoops(-1);
      if (auto* image = GetComponent<engine::Image>()) {
        engine::Image& i = *image;
        // InQuart holds the fade back: halfway through, only 1/16 of the alpha is gone.
        tw::To<float>([&i] { return i.color.a; }, [&i](float a) { i.color.a = a; }, 0, duration,
                      i.ref())
            .SetEase(Ease::InQuart)
            .SetDelay(delay)
            .SetLoops(-1)
            .From(alpha_);
      }
      break;
    }
    case Kind::Hop:
      // Each yoyo leg takes half the duration, so up and back together take all of it.
      tw::DOLocalMoveY(t, position_.y + amount, duration / 2)
          .SetEase(Ease::OutQuad)
          .SetDelay(delay)
          .SetLoops(-1, LoopType::Yoyo);
      break;
    case Kind::Twinkle:
      // Here amount is a fraction of the placed scale, not a distance: 0.2 swells the part to 1.2
      // times.
      tw::DOScale(t, scale_ * (1 + amount), duration / 2)
          .SetEase(Ease::InOutSine)
          .SetDelay(delay)
          .SetLoops(-1, LoopType::Yoyo);
      break;
    case Kind::Sway:
      tw::DOLocalMoveX(t, position_.x + amount, duration / 2)
          .SetEase(Ease::InOutSine)
          .SetDelay(delay)
          .SetLoops(-1, LoopType::Yoyo);
      break;
    case Kind::Pop:
      // Set before the tween, so the part stays tiny through the delay.
      t.SetLocalScale(scale_ * 0.01f);
      tw::DOScale(t, scale_, duration).SetEase(Ease::OutBack).SetDelay(delay);
      break;
  }
}

void EndLevelMotion::OnDisable() {
  Restore();
}

void EndLevelMotion::Restore() {
  engine::Transform& t = transform();
  // Tweens are stopped first, since one still running would overwrite the restored pose.
  engine::tween::Kill(gameObject());
  t.SetLocalPosition(position_);
  t.SetLocalScale(scale_);
  t.SetLocalRotation(rotation_);
  if (auto* image = GetComponent<engine::Image>()) image->color.a = alpha_;
}

}  // namespace Sequences
