/*
 * Plays the water-park ending and reports it finished straight away, so the victory and the
 * banner's removal overlap the one-second slide.
 */
#include "game/basic_coding/goal_aquapark.h"

#include "engine/tween/shortcuts.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/figure_finder.h"

namespace BasicCoding {

void GoalAquapark::Start() {
  if (!player) player = FindFigure("GoalAquapark");
}

void GoalAquapark::ExecuteEnd(std::function<void()> onComplete) {
  if (!player) player = FindFigure("GoalAquapark");
  if (engine::Transform* figure = player.get()) {
    using namespace engine::tween;
    // The target is measured from the goal, not the figure: a goal at x 3 sends it to x 4 wherever
    // it stood.
    const engine::Vector3 target = transform().position() + engine::Vector3{1, 0, 0};
    NewSequence()
        .Append(DOMove(*figure, target, 1).SetEase(Ease::Linear))
        .Join(DOLocalRotate(*figure, 360, 1).SetRelative());
  }
  if (onComplete) onComplete();
  if (auto* ads = Vantora::AdsManager::Instance()) ads->DestroyBanner();
}

}  // namespace BasicCoding
