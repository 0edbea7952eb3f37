#pragma once
// What a drawable needs to draw itself: the renderer, this frame's view and the texture cache.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/frame_digest.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view.h"

namespace engine {

struct RenderContext {
  SDL_Renderer* renderer = nullptr;
  View view;
  TextureCache* textures = nullptr;
  SDL_Texture* white = nullptr;  // 1x1 white, for plain colour quads and lines
  std::int64_t frame = 0;
  // Drawn by SDL's software renderer: scaled blits go through stretched copies.
  bool software = false;
  // The software renderer's own target surface (headless), where plain fills are blended
  // directly; null for a window.
  SDL_Surface* surface = nullptr;
  // When set, quads are only folded into this digest, not drawn (is the frame unchanged?).
  FrameDigest* digest = nullptr;
};

// Pixels per local unit of a transform seen through the view (its x axis length on screen).
float ScreenPixelsPerUnit(const RenderContext& ctx, const Affine2D& localToWorld);

// Draws `texture` (or plain colour when null) over `localRect` of a transform, with rotation
// and scale taken from `localToWorld`. `src` selects part of the texture (pixels).
void DrawQuad(RenderContext& ctx, SDL_Texture* texture, const SDL_FRect* src,
              const Affine2D& localToWorld, Rect localRect, Color tint, bool flipX = false,
              bool flipY = false);

Uint8 ToByte(float unit);

}  // namespace engine
