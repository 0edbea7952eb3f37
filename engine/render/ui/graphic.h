#pragma once
// Base of everything an interface draws (images, labels). `color` is the author's colour;
// `stateTint` belongs to the engine (button looks) and multiplies it, so neither overwrites
// the other. `raycastTarget` says whether the element takes pointer hits.
#include "engine/core/component.h"
#include "engine/render/render_context.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  Color stateTint = Color::white();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  // Local rect of the element on the plane of its transform.
  Rect localRect() const;
  // Whether a world point lies inside the element's rectangle (rotation respected).
  bool ContainsWorldPoint(Vector2 world) const;

  // Called by the canvas in hierarchy order; `groupAlpha` is the product of canvas groups above.
  virtual void DrawGraphic(RenderContext& ctx, float groupAlpha) = 0;

 protected:
  Color FinalColor(float groupAlpha) const;
};

}  // namespace engine
