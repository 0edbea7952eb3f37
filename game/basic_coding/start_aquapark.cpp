#include "game/basic_coding/start_aquapark.h"

#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "game/basic_coding/figure_finder.h"

namespace BasicCoding {

void StartAquapark::Start() {
  if (!player) player = FindFigure("StartAquapark");
}

void StartAquapark::ExecuteStart(std::function<void()> onComplete) {
  engine::log::Info("StartAquapark !!!!!!!!!!!");
  if (!player) player = FindFigure("StartAquapark");
  if (engine::Transform* figure = player.get()) {
    using namespace engine::tween;
    // The sequence is linear; the spin inside keeps the default ease.
    NewSequence().Append(DOLocalRotate(*figure, -360, 2).SetRelative());
  }
  if (onComplete) onComplete();
}

}  // namespace BasicCoding
