#pragma once
// An engine-only demo: sprites, a line, labels in five languages with accents, rich text, a
// layout group of buttons, a draggable element and a snapping panel view. The app's `demo`
// command and the screenshot tests use it.
#include <string>

#include "engine/core/math.h"

namespace engine {

class World;

// Builds the demo into the current World's active scene (content under content/demo/).
void BuildDemoScene();
// Renders the current World headless at `size` for `seconds` of fixed steps, then writes the
// frame as a PNG. False (with an error naming the path) when no frame could be written.
bool RunScreenshot(World& world, Vector2 size, double seconds, const std::string& path);

}  // namespace engine
