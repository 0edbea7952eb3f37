#pragma once
// The natural size of an SVG as the rasteriser (SDL_image's nanosvg) gives it, read from the
// root element's width, height and viewBox without drawing the picture. A full rasterisation
// to learn the size cost more than any other step of a cold start.
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// The size in whole pixels (the rasteriser rounds up); nothing when the root element sizes
// the picture in a way this reader does not follow (units other than px, percentages, no
// width and no viewBox): the caller then asks the rasteriser.
std::optional<Vector2> DeclaredSvgSize(std::string_view svg);

}  // namespace engine
