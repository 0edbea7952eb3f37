/*
 * Draws a polyline as one untextured rotated quad per pair of neighbouring points, through
 * DrawQuad. Enabling the component registers it with the RenderSystem, which calls Draw until
 * disabling removes it.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace engine {

// An index out of range is ignored here and reads as the zero vector in GetPosition; neither grows
// the list.
void LineRenderer::SetPosition(int i, Vector3 p) {
  if (i >= 0 && i < positionCount()) positions[static_cast<std::size_t>(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
  if (i < 0 || i >= positionCount()) return {};
  return positions[static_cast<std::size_t>(i)];
}

int LineRenderer::sortingLayerOrder() const {
  return SortingLayers::Order(sortingLayerName);
}

void LineRenderer::Draw(RenderContext& ctx) {
  if (positions.size() < 2 || !isActiveAndEnabled() || width <= 0) return;
  const Affine2D toWorld = useWorldSpace ? Affine2D{} : transform().LocalToWorld();
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    const Vector2 a = toWorld.Apply(positions[i].xy());
    const Vector2 b = toWorld.Apply(positions[i + 1].xy());
    const Vector2 d = b - a;
    const float len = d.Length();
    // Two equal points give no direction to rotate to, so the pair is skipped.
    if (len <= 0) continue;
    // Each segment is a rotated quad; square caps half a width long hide the joints.
    const float deg = std::atan2(d.y, d.x) * mathf::kRad2Deg;
    const Affine2D seg = Affine2D::Compose((a + b) / 2, deg, {1, 1});
    // Every segment but the last reaches past its end point. At width 0.2, a first segment of
    // length 2 spans -1 to 1.1 along its own x axis, while the last stops at its point.
    const float cap = i + 2 < positions.size() ? width / 2 : 0.f;
    DrawQuad(ctx, nullptr, nullptr, seg, {-len / 2, -width / 2, len + cap, width}, color);
  }
}

void LineRenderer::EngineEnable() {
  World::Current().System<RenderSystem>().AddDrawable(this);
}

// Unlike enabling, this can run when no World is current, and then there is nothing to unregister
// from.
void LineRenderer::EngineDisable() {
  if (World* w = World::CurrentOrNull()) w->System<RenderSystem>().RemoveDrawable(this);
}

}  // namespace engine
