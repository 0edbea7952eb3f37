/*
 * Draws sprites as textured quads. A SpriteRenderer is registered as a drawable with the
 * RenderSystem from enabling to disabling. Its Draw measures how many screen pixels the sprite
 * covers, and DrawSprite turns that into a quantised raster size, gets the texture from the
 * context's cache and passes the quad to DrawQuad. Drawing and world bounds both start from
 * localBounds, so they agree.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void DrawSprite(RenderContext& ctx, const Sprite& sprite, Vector2 pixelSize,
                const Affine2D& localToWorld, Rect localRect, Color tint, bool flipX, bool flipY,
                const SDL_FRect* srcUnit) {
  int w = Sprite::QuantizeRasterSize(std::fabs(pixelSize.x));
  int h = Sprite::QuantizeRasterSize(std::fabs(pixelSize.y));
  const auto* entry =
      ctx.textures->Get(sprite.RasterKey(w, h), [&] { return sprite.Rasterize(w, h); });
  if (!entry) return;
  SDL_FRect src;
  const SDL_FRect* srcArg = nullptr;
  if (srcUnit) {
    // Fractions of the picture, measured from its top-left corner.
    src = {srcUnit->x * static_cast<float>(entry->width),
           srcUnit->y * static_cast<float>(entry->height),
           srcUnit->w * static_cast<float>(entry->width),
           srcUnit->h * static_cast<float>(entry->height)};
    srcArg = &src;
  }
  DrawQuad(ctx, entry->texture, srcArg, localToWorld, localRect, tint, flipX, flipY);
}

Rect SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  const Vector2 s = sprite->sizeInUnits();
  // The pivot is a fraction of the size and lands on the local origin: a 2 x 1 sprite with pivot
  // (0.5, 0) gives {-1, 0, 2, 1}.
  return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
  const Rect r = localBounds();
  const Affine2D m = transform().LocalToWorld();
  const Vector2 c[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()),
                        m.Apply({r.x + r.width, r.y})};
  return Rect::Enclosing(c, 4);
}

int SpriteRenderer::sortingLayerOrder() const {
  return SortingLayers::Order(sortingLayerName);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite || !isActiveAndEnabled()) return;
  const Affine2D m = transform().LocalToWorld();
  const Rect r = localBounds();
  const Affine2D s = ctx.view.WorldToScreenMatrix() * m;
  // The lengths of (a, b) and (c, d) are screen pixels per local unit along each axis, whatever
  // the rotation. With (a, b) = (30, 40) and a width of 2, px.x is 50 * 2 = 100.
  const Vector2 px{std::hypot(s.a, s.b) * r.width, std::hypot(s.c, s.d) * r.height};
  Color tint = color;
  tint.a *= mathf::Clamp01(materialAlpha);
  DrawSprite(ctx, *sprite, px, m, r, tint, flipX, flipY);
}

void SpriteRenderer::EngineEnable() {
  World::Current().System<RenderSystem>().AddDrawable(this);
}

void SpriteRenderer::EngineDisable() {
  if (World* w = World::CurrentOrNull()) w->System<RenderSystem>().RemoveDrawable(this);
}

}  // namespace engine
