/*
 * Collects the graphics of one canvas that lie under a screen point, front-most first. Raycast
 * converts the point to world space, walks the hierarchy in the same order as Canvas::Draw, and
 * packs canvas order and draw position into one sort key. The component is listed with the
 * InputSystem between EngineEnable and EngineDisable.
 */
#include "engine/render/ui/graphic_raycaster.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/graphic.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<PointerHit>& out) {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  World& world = World::Current();
  const Vector2 point = world.System<RenderSystem>().CurrentView().ScreenToWorld(screen);
  // Unity-style 16-bit sorting orders leave room for the draw index below them.
  const int order = std::clamp(canvas->sortingOrder, -32768, 32767);
  std::vector<PointerHit> hits;
  int drawIndex = 0;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf()) return;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
    for (const auto& c : o.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->enabled()) continue;
      // Counted before the hit test, so graphics that are missed or take no hits still hold their
      // place in the draw order.
      const int index = drawIndex++;
      if (graphic->raycastTarget && graphic->ContainsWorldPoint(point)) {
        PointerHit hit;
        hit.object = &o;
        hit.module_priority = kModulePriority;
        // Canvas order fills the high 16 bits and the index the low ones: order 2, index 5 gives
        // 131077. The two clamps keep the key within a 32-bit int, at most 2147483647.
        hit.sorting_order = order * 65536 + std::min(index, 65535);
        hits.push_back(hit);
      }
    }
    for (const auto& child : o.children()) walk(*child);
  };
  walk(gameObject());
  std::stable_sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) {
    return a.sorting_order > b.sorting_order;
  });
  // Appends, leaving hits already in `out` in place.
  out.insert(out.end(), hits.begin(), hits.end());
}

void GraphicRaycaster::EngineEnable() {
  World::Current().System<InputSystem>().AddRaycaster(this);
  registered_ = true;
}

void GraphicRaycaster::EngineDisable() {
  if (!registered_) return;
  registered_ = false;
  if (World* w = World::CurrentOrNull()) w->System<InputSystem>().RemoveRaycaster(this);
}

}  // namespace engine
