#pragma once
// A blended rectangle fill straight into a 32-bit surface, with the software renderer's own
// arithmetic (colour premultiplied by alpha, then c' = c * (255 - a) / 255 + colour, alpha
// alike). SDL has fast fills only for xRGB/ARGB targets and falls back to a per-pixel
// format look-up for the others (the headless RGBA target), many times slower for the same
// pixels.
#include <SDL2/SDL.h>

namespace engine {

// Blends `color` over `rect` of `target`, clipped to the surface. False (nothing drawn)
// when the surface is not 32 bits with 8-bit channels.
bool BlendFillSurface(SDL_Surface& target, SDL_Rect rect, SDL_Color color);

}  // namespace engine
