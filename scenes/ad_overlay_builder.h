#pragma once
// The screen layer of the simulated ad networks: a canvas above every scene, kept across
// scene loads, holding the full-screen ad panel and the banner strip.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace scenes {

engine::GameObject* BuildAdOverlay();
// The ad log panel, template "AdsManagerDebugger" (the ads manager makes one when asked to).
void RegisterAdTemplates(engine::World& world);

}  // namespace scenes
