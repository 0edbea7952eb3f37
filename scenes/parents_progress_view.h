#pragma once
// The parents' progress view: a sheet over the parents' panel with the levels solved per
// category and stage, a reset per category (with its confirmation) and the language choice.
#include "engine/core/game_object.h"

namespace scenes {

// Builds the view (inactive) under `panel`; the returned object is what the panel's
// "Progress" button opens.
engine::GameObject* BuildParentsProgressView(engine::Transform* panel);

}  // namespace scenes
