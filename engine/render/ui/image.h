#pragma once
// An interface picture: a sprite (or a plain colour rectangle without one) tinted by `color`.
// Simple stretches the sprite over the rect, fits it inside with preserveAspect, or covers the
// rect with coverAspect (proportions kept, what overflows cropped evenly); Sliced keeps the
// sprite's nine-slice borders at their size and stretches the middle; Filled shows the first
// `fillAmount` of the picture horizontally or vertically.
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  // Fills the whole rect without distorting the picture (backgrounds on any screen shape);
  // takes precedence over preserveAspect.
  bool coverAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: left / bottom, 1: right / top
  float fillAmount = 1;
  float pixelsPerUnitMultiplier = 1;

  void SetSprite(const std::string& relativePath) { sprite = Sprite::Load(relativePath); }
  // Sizes the rect to the sprite's pixels (one interface unit per pixel at 100 per unit).
  void SetNativeSize();

  void DrawGraphic(RenderContext& ctx, float groupAlpha) override;

 private:
  void DrawSliced(RenderContext& ctx, const Affine2D& m, Rect r, Color tint);
};

}  // namespace engine
