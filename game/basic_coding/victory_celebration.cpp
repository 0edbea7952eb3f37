/*
 * Starts looping tweens on the named children when the object is enabled, and on disable kills
 * them and restores the rest pose.
 */
#include "game/basic_coding/victory_celebration.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"

namespace BasicCoding {

namespace {

bool IsStar(const engine::GameObject& o) {
  return o.name().rfind("Star", 0) == 0;
}

}  // namespace

void VictoryCelebration::OnEnable() {
  using namespace engine::tween;
  // Grows by 0.15 s per star only, so the third star starts at 0.3 s whatever children lie
  // between.
  float delay = 0;
  for (const auto& child : gameObject().children()) {
    engine::Transform& t = child->transform();
    if (IsStar(*child)) {
      t.SetLocalScale({0, 0, 1});
      // The callback fires later, so it goes through a handle and skips a star destroyed
      // meanwhile.
      engine::Handle<engine::Transform> star(&t);
      DOScale(t, 1.f, 0.35f).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([star] {
        if (engine::Transform* s = star.get())
          DOScale(*s, 1.15f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      });
      delay += 0.15f;
    } else if (child->name() == "Character") {
      if (auto* rt = child->rectTransform()) {
        // Remembered once, from the first showing, so a later enable cannot take a mid-hop height
        // as rest.
        if (!character_rest_y_) character_rest_y_ = rt->anchoredPosition.y;
        DOAnchorPosY(*rt, *character_rest_y_ + 40, 0.45f).SetLoops(-1, LoopType::Yoyo);
      }
    }
  }
}

void VictoryCelebration::OnDisable() {
  // Back to rest, so the next showing starts from the same pose.
  for (const auto& child : gameObject().children()) {
    engine::tween::Kill(child->transform());
    if (IsStar(*child)) child->transform().SetLocalScale({1, 1, 1});
    if (auto* rt = child->rectTransform(); rt && child->name() == "Character" && character_rest_y_)
      rt->anchoredPosition.y = *character_rest_y_;
  }
}

}  // namespace BasicCoding
