#pragma once
// Draws a sprite at its transform (rotation and scale included), tinted by `color`, faded by
// `materialAlpha`, mirrored by flipX/flipY, in the order of its sorting layer and order.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // The material's opacity, multiplied with the colour's alpha.
  float materialAlpha = 1;

  void SetSprite(const std::string& relativePath) { sprite = Sprite::Load(relativePath); }
  // Local rectangle of the sprite around its pivot, in the transform's units.
  Rect localBounds() const;
  // World axis-aligned bounds.
  Rect bounds() const;

  int sortingLayerOrder() const override;
  int sortingOrderInLayer() const override { return sortingOrder; }
  void Draw(RenderContext& ctx) override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
};

// Draws the raster of `sprite` that suits `pixelSize` over `localRect` (shared by sprites and
// interface images).
void DrawSprite(RenderContext& ctx, const Sprite& sprite, Vector2 pixelSize,
                const Affine2D& localToWorld, Rect localRect, Color tint, bool flipX, bool flipY,
                const SDL_FRect* srcUnit = nullptr);

}  // namespace engine
