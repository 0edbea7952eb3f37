#pragma once
// The screen layer of the simulated ad networks: a canvas above every scene, kept across
// scene loads, holding the full-screen ad panel and the banner strip.
#include "engine/core/game_object.h"

namespace scenes {

engine::GameObject* BuildAdOverlay();

}  // namespace scenes
