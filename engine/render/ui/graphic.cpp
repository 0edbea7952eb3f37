/*
 * Gives drawable interface elements their geometry queries and the final colour they draw with.
 */
#include "engine/render/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/ui/canvas.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
  return *gameObject().rectTransform();
}

Canvas* Graphic::canvas() const {
  return GetComponentInParent<Canvas>(true);
}

Rect Graphic::localRect() const {
  const auto* rt = gameObject().rectTransform();
  return rt ? rt->rect() : Rect{};
}

bool Graphic::ContainsWorldPoint(Vector2 world) const {
  const auto* rt = gameObject().rectTransform();
  if (!rt) return false;
  // Testing in local space lets a plain rectangle check handle rotated and scaled elements.
  const Vector2 local = rt->WorldToLocal().Apply(world);
  return rt->rect().Contains(local);
}

// Alphas multiply too: colour 0.8, tint 0.5 and group 0.5 give 0.2.
Color Graphic::FinalColor(float groupAlpha) const {
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
          color.a * stateTint.a * groupAlpha};
}

}  // namespace engine
