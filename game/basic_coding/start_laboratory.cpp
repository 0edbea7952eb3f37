/*
 * Looks up the figure if it is not set, moves it with a tween and leaves onComplete to the
 * sequence, so the run waits for the move to end.
 */
#include "game/basic_coding/start_laboratory.h"

#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "game/basic_coding/figure_finder.h"

namespace BasicCoding {

void StartLaboratory::Start() {
  if (!player) player = FindFigure("StartLaboratory");
}

void StartLaboratory::ExecuteStart(std::function<void()> onComplete) {
  if (!player) player = FindFigure("StartLaboratory");
  engine::Transform* figure = player.get();
  engine::Transform* point = startPoint.get();
  if (!figure || !point) {
    // Without the points there is nothing to animate; the run still starts.
    if (!point) engine::log::Error("StartLaboratory: no startPoint");
    // No sequence exists on this path to call onComplete later, so it is called directly.
    if (onComplete) onComplete();
    return;
  }
  using namespace engine::tween;
  // The position is read once, before the move: a startPoint at y = 2 gives a target at y = 3.
  const engine::Vector3 target = point->position() + engine::Vector3{0, 1, 0};
  auto sequence = NewSequence();
  sequence.Append(DOMove(*figure, target, 0.5f).SetEase(Ease::Linear));
  if (onComplete) sequence.OnComplete(std::move(onComplete));
}

}  // namespace BasicCoding
