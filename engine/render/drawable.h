#pragma once
// Something the render system draws: sprites, lines and canvases. World drawables are drawn
// by sorting layer, then order in layer, then the order they were enabled; overlay drawables
// (screen-space canvases) after all of them by their own order.
#include "engine/render/render_context.h"

namespace engine {

class Drawable {
 public:
  enum class Pass { World, Overlay };
  virtual ~Drawable() = default;
  virtual Pass drawPass() const { return Pass::World; }
  virtual int sortingLayerOrder() const = 0;
  virtual int sortingOrderInLayer() const = 0;
  // Every frame before drawing, with or without a display (layouts, canvas mapping). The
  // base's does nothing but note that, and the render system stops calling it.
  virtual void PrepareFrame(const View&) { prepares_frames_ = false; }
  virtual void Draw(RenderContext& ctx) = 0;

  bool preparesFrames() const { return prepares_frames_; }

 private:
  bool prepares_frames_ = true;
};

}  // namespace engine
