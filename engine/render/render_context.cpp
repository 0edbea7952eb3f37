#include "engine/render/render_context.h"

#include <cmath>

#include "engine/render/software_fill.h"

namespace engine {

Uint8 ToByte(float unit) {
  return static_cast<Uint8>(std::lround(mathf::Clamp01(unit) * 255.f));
}

namespace {
// Nothing between the renderer and its own target: no render target, viewport offset or
// clip, so a rectangle in renderer pixels is the same rectangle of the target.
bool DrawsStraightToTarget(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer) || SDL_RenderIsClipEnabled(renderer)) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  return viewport.x == 0 && viewport.y == 0;
}

// A blended fill straight into the headless target (SDL's own fill is slow for its RGBA
// format), after what is queued so far; the rectangle is the one SDL would fill.
bool FillOwnSurface(RenderContext& ctx, const SDL_FRect& r, SDL_Color c) {
  if (!DrawsStraightToTarget(ctx.renderer) || SDL_RenderFlush(ctx.renderer) != 0) return false;
  const SDL_Rect pixels{static_cast<int>(r.x), static_cast<int>(r.y),
                        std::max(static_cast<int>(r.w), 1), std::max(static_cast<int>(r.h), 1)};
  return BlendFillSurface(*ctx.surface, pixels, c);
}

// The stretched copy for a scaled blit of `src` (null: all) of `texture` into `dst`; null when
// the blit is not scaled or has no copy (yet).
SDL_Texture* StretchedCopy(RenderContext& ctx, SDL_Texture* texture, const SDL_Rect* src,
                           const SDL_FRect& dst) {
  SDL_Rect from{0, 0, 0, 0};
  if (SDL_QueryTexture(texture, nullptr, nullptr, &from.w, &from.h) != 0) return nullptr;
  if (src) {
    // SDL draws the part of the rectangle inside the texture.
    const SDL_Rect whole = from;
    if (!SDL_IntersectRect(src, &whole, &from)) return nullptr;
  }
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  if ((w == from.w && h == from.h) || !DrawsStraightToTarget(ctx.renderer)) return nullptr;
  return ctx.textures->StretchedCopy(texture, from, w, h, ctx.frame);
}
}  // namespace

float ScreenPixelsPerUnit(const RenderContext& ctx, const Affine2D& localToWorld) {
  const Affine2D m = ctx.view.WorldToScreenMatrix() * localToWorld;
  return std::hypot(m.a, m.b);
}

void DrawQuad(RenderContext& ctx, SDL_Texture* texture, const SDL_FRect* src,
              const Affine2D& localToWorld, Rect localRect, Color tint, bool flipX, bool flipY) {
  if (tint.a <= 0 || localRect.width == 0 || localRect.height == 0) return;
  Affine2D m = ctx.view.WorldToScreenMatrix() * localToWorld;
  if (ctx.digest) {
    FrameDigest& d = *ctx.digest;
    d.Add(texture);
    if (src && texture) d.Add(Rect{src->x, src->y, src->w, src->h});
    d.Add(m);
    d.Add(localRect);
    d.Add(tint);
    d.Add(static_cast<std::uint64_t>((flipX ? 1 : 0) | (flipY ? 2 : 0)));
    return;
  }
  // The view flips y, so an unmirrored transform has a negative determinant on screen. A
  // mirrored one is drawn as its x-negated twin flipped horizontally.
  if (m.a * m.d - m.b * m.c > 0) {
    m.a = -m.a;
    m.b = -m.b;
    localRect.x = -localRect.x - localRect.width;
    flipX = !flipX;
  }
  const float w = std::hypot(m.a, m.b) * localRect.width;
  const float h = std::hypot(m.c, m.d) * localRect.height;
  const Vector2 c = m.Apply(localRect.center());
  const double angle = std::atan2(m.b, m.a) * mathf::kRad2Deg;
  const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
  SDL_Texture* tex = texture ? texture : ctx.white;
  if (!tex) return;
  SDL_SetTextureColorMod(tex, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(tex, ToByte(tint.a));
  SDL_Rect srcPixels;
  const SDL_Rect* srcArg = nullptr;
  if (src && texture) {
    srcPixels = {static_cast<int>(std::lround(src->x)), static_cast<int>(std::lround(src->y)),
                 std::max(1, static_cast<int>(std::lround(src->w))),
                 std::max(1, static_cast<int>(std::lround(src->h)))};
    srcArg = &srcPixels;
  }
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (std::fabs(angle) < 0.01 && flip == 0) {
    // Edges snap to whole pixels so neighbouring quads (nine-slice pieces) meet without seams.
    const float l = std::round(dst.x), t = std::round(dst.y);
    const SDL_FRect snapped{l, t, std::round(dst.x + dst.w) - l, std::round(dst.y + dst.h) - t};
    if (!texture) {
      // A plain colour is a blended fill: the software renderer fills a rectangle many times
      // faster than it stretches a one-pixel texture over it.
      const SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
      if (ctx.surface && FillOwnSurface(ctx, snapped, c)) return;
      // Blending an opaque colour replaces what is there: the plain fill is the same pixels.
      SDL_SetRenderDrawBlendMode(ctx.renderer,
                                 c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(ctx.renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(ctx.renderer, &snapped);
      return;
    }
    if (ctx.software)
      if (SDL_Texture* copy = StretchedCopy(ctx, tex, srcArg, snapped)) {
        tex = copy;
        srcArg = nullptr;
        SDL_SetTextureColorMod(tex, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
        SDL_SetTextureAlphaMod(tex, ToByte(tint.a));
      }
    SDL_RenderCopyF(ctx.renderer, tex, srcArg, &snapped);
  } else {
    // Rotated or mirrored quads go through the geometry path: the software renderer draws the
    // two triangles directly instead of rotating a copy of the texture on every call.
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (srcArg) {
      u0 = static_cast<float>(srcArg->x) / static_cast<float>(tw);
      v0 = static_cast<float>(srcArg->y) / static_cast<float>(th);
      u1 = static_cast<float>(srcArg->x + srcArg->w) / static_cast<float>(tw);
      v1 = static_cast<float>(srcArg->y + srcArg->h) / static_cast<float>(th);
    }
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const SDL_Color col{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    // Local corners: top-left, top-right, bottom-right, bottom-left of the picture.
    const Vector2 corners[4] = {{localRect.x, localRect.y + localRect.height},
                                {localRect.x + localRect.width, localRect.y + localRect.height},
                                {localRect.x + localRect.width, localRect.y},
                                {localRect.x, localRect.y}};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const Vector2 p = m.Apply(corners[i]);
      v[i] = {{p.x, p.y}, col, {us[i], vs[i]}};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ctx.renderer, tex, v, 4, kIndices, 6);
  }
}

}  // namespace engine
