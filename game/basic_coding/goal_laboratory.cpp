/*
 * Walks the figure through the two laboratory points in turn, while completion is reported and the
 * banner removed at once.
 */
#include "game/basic_coding/goal_laboratory.h"

#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/figure_finder.h"

namespace BasicCoding {

void GoalLaboratory::Start() {
  if (!player) player = FindFigure("GoalLaboratory");
}

void GoalLaboratory::ExecuteEnd(std::function<void()> onComplete) {
  if (!player) player = FindFigure("GoalLaboratory");
  engine::Transform* figure = player.get();
  engine::Transform* entry = entryPosition.get();
  engine::Transform* caldero = calderoPosition.get();
  // A missing figure alone skips the walk silently; a missing point is logged as well. Either way
  // onComplete below still runs, if set, so the level can end.
  if (figure && entry && caldero) {
    using namespace engine::tween;
    NewSequence()
        .Append(DOMove(*figure, entry->position(), 0.5f).SetEase(Ease::Linear))
        .Append(DOMove(*figure, caldero->position(), 0.5f).SetEase(Ease::Linear));
  } else if (!entry || !caldero) {
    engine::log::Error("GoalLaboratory: no entryPosition or calderoPosition");
  }
  if (onComplete) onComplete();
  if (auto* ads = Vantora::AdsManager::Instance()) ads->DestroyBanner();
}

}  // namespace BasicCoding
