/*
 * Ties an interface root to the camera's view and draws the tree under it. Enabling registers the
 * canvas with the RenderSystem as a drawable and maps it once. PrepareFrame then maps the root and
 * rebuilds its layouts, and Draw walks the objects depth first, handing each graphic the group
 * alpha gathered on the way down.
 */
#include "engine/render/ui/canvas.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/graphic.h"
#include "engine/render/ui/layout_rebuilder.h"

namespace engine {

RectTransform& Canvas::rectTransform() const {
  return *gameObject().rectTransform();
}

Drawable::Pass Canvas::drawPass() const {
  return renderMode == RenderMode::ScreenSpaceOverlay ? Pass::Overlay : Pass::World;
}

int Canvas::sortingLayerOrder() const {
  return renderMode == RenderMode::ScreenSpaceOverlay ? 0 : SortingLayers::Order(sortingLayerName);
}

int Canvas::sortingOrderInLayer() const {
  return sortingOrder;
}

void Canvas::UpdateMapping() {
  if (World* w = World::CurrentOrNull()) UpdateMapping(w->System<RenderSystem>().CurrentView());
}

void Canvas::UpdateMapping(const View& view) {
  RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  const auto* scaler = GetComponent<CanvasScaler>();
  // Refreshed in world-space mode too, although the root's own transform is left alone there.
  scale_factor_ = scaler ? scaler->ComputeScaleFactor(view.screenSize) : 1.f;
  if (renderMode == RenderMode::WorldSpace) return;
  const float unitsToWorld = scale_factor_ / view.pixelsPerUnit();
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->pivot = {0.5f, 0.5f};
  // With both anchors on one point, sizeDelta is the size itself. A 1280 x 720 screen at factor
  // 2/3 gives 1920 x 1080 units, and the scale below brings that back to the view's world size.
  rt->sizeDelta = view.screenSize / scale_factor_;
  rt->SetLocalRotation(0);
  rt->SetLocalScale({unitsToWorld, unitsToWorld, 1});
  rt->SetPosition({view.center.x, view.center.y, rt->position().z});
}

void Canvas::PrepareFrame(const View& view) {
  // Mapping comes first because the layouts are computed from the root size it sets.
  UpdateMapping(view);
  if (auto* rt = gameObject().rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

void Canvas::Draw(RenderContext& ctx) {
  if (!isActiveAndEnabled()) return;
  std::function<void(GameObject&, float)> walk = [&](GameObject& o, float alpha) {
    if (!o.activeSelf()) return;
    // `alpha` is a by-value parameter, so a group's change reaches this object's graphics and
    // children but not its siblings.
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled())
      alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0) return;
    for (const auto& c : o.components())
      if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled())
        graphic->DrawGraphic(ctx, alpha);
    for (const auto& child : o.children()) walk(*child, alpha);
  };
  walk(gameObject(), 1.f);
}

void Canvas::EngineEnable() {
  if (!gameObject().rectTransform())
    log::Errorf("Canvas on '{}' needs an interface object (RectTransform)", gameObject().path());
  World::Current().System<RenderSystem>().AddDrawable(this);
  UpdateMapping();
}

void Canvas::EngineDisable() {
  // The world may already be gone at shutdown, and then there is nothing to unregister from.
  if (World* w = World::CurrentOrNull()) w->System<RenderSystem>().RemoveDrawable(this);
}

}  // namespace engine
