#pragma once
// The hint's light bulb on the sequences canvas, next to the top of the palette.
#include "engine/core/transform.h"

namespace scenes {

// Call after the palette, the program areas, the game manager and the tutorial exist.
void AddHintButton(engine::Transform* sequencesCanvas);

}  // namespace scenes
