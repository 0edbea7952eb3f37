#pragma once
// A blended one-to-one blit from a texture's pixels into the headless target, both in the
// RGBA byte layout (SDL_PIXELFORMAT_ABGR8888), with exactly the arithmetic SDL uses for that
// pair. Unmodulated, SDL's per-pixel-alpha blitter: a clear pixel leaves the target, an opaque
// one replaces it, any other gives (s * a >> 8) + (d * (255 - a) >> 8) per channel (the alpha
// channel s * 255 >> 8, saturated). With a colour or alpha modulation SDL has no dedicated
// blitter for the pair and runs its general one, pixel by pixel through format look-ups:
// s = s * mod / 255, colours premultiplied by the source alpha, d = s + (255 - a) * d / 255,
// alpha alike, every division exact. Here four pixels go at a time.
#include <SDL2/SDL.h>

namespace engine {

// Pixels someone else owns (a streaming texture of the software renderer, locked).
struct PixelRows {
  const void* pixels = nullptr;
  int pitch = 0;
  int width = 0, height = 0;
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
};

// Blends `from` (a rectangle of `source`) over `target` with its top-left corner at `to`,
// cut to `clip` (target pixels) the way SDL's blit cuts both rectangles, modulated by `mod`
// (white and opaque: none). False, with nothing drawn, for a layout or a case this does not
// draw exactly as SDL does (another pixel layout; unmodulated off x86, where SDL's blitter
// differs).
bool BlendBlitSurface(const PixelRows& source, SDL_Rect from, SDL_Surface& target, SDL_Point to,
                      const SDL_Rect& clip, SDL_Color mod);

}  // namespace engine
