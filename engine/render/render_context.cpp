#include "engine/render/render_context.h"

#include <cmath>
#include <optional>

#include "engine/render/software_fill.h"

namespace engine {

Uint8 ToByte(float unit) {
  return static_cast<Uint8>(std::lround(mathf::Clamp01(unit) * 255.f));
}

namespace {
// Where the renderer draws when nothing stands between it and its own target (no render
// target, viewport offset or scale): its clip in target pixels, the viewport cut to the clip
// rectangle when one is set, as the software renderer clips every draw. Nothing otherwise.
std::optional<SDL_Rect> OwnTargetClip(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer)) return std::nullopt;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0) return std::nullopt;
  if (!SDL_RenderIsClipEnabled(renderer)) return viewport;
  SDL_Rect clip, inside{0, 0, 0, 0};
  SDL_RenderGetClipRect(renderer, &clip);
  SDL_IntersectRect(&viewport, &clip, &inside);
  return inside;
}

bool Inside(const SDL_Rect& r, const SDL_Rect& area) {
  return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w &&
         r.y + r.h <= area.y + area.h;
}

// A blended fill straight into the headless target (SDL's own fill is slow for its RGBA
// format), after what is queued so far; the rectangle is the one SDL would fill.
bool FillOwnSurface(RenderContext& ctx, const SDL_FRect& r, SDL_Color c) {
  const auto clip = OwnTargetClip(ctx.renderer);
  if (!clip || SDL_RenderFlush(ctx.renderer) != 0) return false;
  const SDL_Rect pixels{static_cast<int>(r.x), static_cast<int>(r.y),
                        std::max(static_cast<int>(r.w), 1), std::max(static_cast<int>(r.h), 1)};
  SDL_Rect cut;
  return !SDL_IntersectRect(&pixels, &*clip, &cut) || BlendFillSurface(*ctx.surface, cut, c);
}

// The stretched copy for a scaled blit of `from` of `texture` into `dst`; null when the blit
// has no copy (yet). Under a clip rectangle SDL cuts the source of a scaled blit before
// stretching it, so a copy stands in only where that cut changes nothing: the blit inside the
// clip, or reaching past the target, where SDL stretches the whole into a surface of its own.
SDL_Texture* StretchedCopy(RenderContext& ctx, SDL_Texture* texture, const SDL_Rect& from,
                           const SDL_Rect& dst) {
  const auto clip = OwnTargetClip(ctx.renderer);
  int targetW = 0, targetH = 0;
  if (!clip || SDL_GetRendererOutputSize(ctx.renderer, &targetW, &targetH) != 0) return nullptr;
  if (SDL_RenderIsClipEnabled(ctx.renderer) && !Inside(dst, *clip) &&
      Inside(dst, {0, 0, targetW, targetH}))
    return nullptr;
  return ctx.textures->StretchedCopy(texture, from, dst.w, dst.h, ctx.frame);
}

// A one-to-one blit of a readable texture straight into the headless target (SDL blends that
// layout through its general blitter when the texture is tinted or translucent, many times
// slower for the same pixels), after what is queued so far.
bool BlitOwnSurface(RenderContext& ctx, SDL_Texture* texture, const SDL_Rect& from,
                    const SDL_Rect& dst, SDL_Color mod) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  const auto pixels = ctx.textures->PixelsOf(texture);
  if (!pixels || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
    return false;
  const auto clip = OwnTargetClip(ctx.renderer);
  if (!clip || SDL_RenderFlush(ctx.renderer) != 0) return false;
  return BlendBlitSurface(*pixels, from, *ctx.surface, {dst.x, dst.y}, *clip, mod);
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
    if (ctx.software) {
      // What SDL draws: the source cut to the texture; one to one when the sizes agree, else
      // scaled (a stretched copy drawn one to one stands in for a steady size).
      SDL_Rect from{0, 0, 0, 0};
      SDL_QueryTexture(tex, nullptr, nullptr, &from.w, &from.h);
      if (srcArg) {
        const SDL_Rect whole = from;
        if (!SDL_IntersectRect(srcArg, &whole, &from)) return;
      }
      const SDL_Rect to{static_cast<int>(snapped.x), static_cast<int>(snapped.y),
                        static_cast<int>(snapped.w), static_cast<int>(snapped.h)};
      if (from.w != to.w || from.h != to.h)
        if (SDL_Texture* copy = StretchedCopy(ctx, tex, from, to)) {
          tex = copy;
          from = {0, 0, to.w, to.h};
          srcPixels = from;
          srcArg = &srcPixels;
          SDL_SetTextureColorMod(tex, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
          SDL_SetTextureAlphaMod(tex, ToByte(tint.a));
        }
      const SDL_Color mod{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
      if (ctx.surface && from.w == to.w && from.h == to.h &&
          BlitOwnSurface(ctx, tex, from, to, mod))
        return;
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
