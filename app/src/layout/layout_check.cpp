#include "app/src/layout/layout_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/graphic.h"
#include "engine/render/ui/horizontal_scroll_snap.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/socket_reach.h"
#include "game/basic_coding/track.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice.h"
#include "scenes/ui_kit.h"

namespace app {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTolerancePixels = 1.5f;

bool TakesPointer(const GameObject& o) {
  using namespace engine;
  return pointer::Handles<IPointerClickHandler>(o) || pointer::Handles<IPointerDownHandler>(o) ||
         pointer::Handles<IBeginDragHandler>(o) || pointer::Handles<IDropHandler>(o);
}

// Screen rectangle (pixels, y down) of world rectangle corners.
Rect ToScreen(const engine::Camera& camera, Vector2 min, Vector2 max, float z) {
  const Vector3 a = camera.WorldToScreenPoint({min.x, min.y, z});
  const Vector3 b = camera.WorldToScreenPoint({max.x, max.y, z});
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Where an interface element lies on screen.
Rect ElementRect(const engine::RectTransform& rt, const engine::Camera& camera) {
  const Rect w = rt.WorldRect();
  return ToScreen(camera, {w.x, w.y}, {w.x + w.width, w.y + w.height}, rt.position().z);
}

// Where the object takes the pointer on screen: the rect of its hit-taking graphic, or of its
// collider.
std::optional<Rect> ScreenRectOf(const GameObject& o, const engine::Camera& camera) {
  if (const engine::RectTransform* rt = o.rectTransform()) {
    bool hittable = false;
    for (const auto& c : o.components())
      if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
        hittable = true;
    if (!hittable) return std::nullopt;
    return ElementRect(*rt, camera);
  }
  for (const auto& c : o.components()) {
    auto* collider = dynamic_cast<engine::Collider2D*>(c.get());
    if (!collider || !collider->enabled() || !collider->raycastTarget) continue;
    const Vector3 scale = o.transform().lossyScale();
    const auto shape = collider->ScaledShape({scale.x, scale.y});
    const bool circle = collider->shape() == engine::Collider2D::Shape::Circle;
    const float hx = shape[2], hy = circle ? shape[2] : shape[3];
    const Vector3 at = o.transform().position();
    return ToScreen(camera, {at.x + shape[0] - hx, at.y + shape[1] - hy},
                    {at.x + shape[0] + hx, at.y + shape[1] + hy}, at.z);
  }
  return std::nullopt;
}

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* o) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// A piece placed in a program area, or a part of one (a loop's body and count).
bool IsProgramPiece(const GameObject& o) {
  return !o.GetComponent<Sequences::SequenceArea>() &&
         o.GetComponentInParent<Sequences::SequenceArea>(false);
}

bool UnderTag(const GameObject& o, const std::string& tag) {
  if (tag.empty()) return false;
  for (const GameObject* p = &o; p; p = p->parent())
    if (p->CompareTag(tag)) return true;
  return false;
}

std::string Cm(float cm) {
  return fmt::format("{:.2f} cm", cm);
}

// Where the target lies, and whether the pointer meets it there: inside the screen, and the
// first thing the pointer meets at its centre is `own` (or part of it); for a drop target
// (`own` none) the pointer must meet nothing there. False when the target is not one now: off
// screen (reported), switched off, or behind an open popup's backdrop.
bool CheckPlacement(engine::World& world, const std::string& path, const Rect& r,
                    const GameObject* own, const engine::Camera& camera, Vector2 screen,
                    std::vector<LayoutFinding>& out) {
  const Vector2 centre = r.center();
  const bool inside = r.x >= -kTolerancePixels && r.y >= -kTolerancePixels &&
                      r.x + r.width <= screen.x + kTolerancePixels &&
                      r.y + r.height <= screen.y + kTolerancePixels;
  if (!inside) {
    out.push_back({path, fmt::format("off screen ({:.0f},{:.0f} {:.0f}x{:.0f} on {:.0f}x{:.0f})",
                                     r.x, r.y, r.width, r.height, screen.x, screen.y)});
    return false;
  }
  // A target the pointer does not meet at all is switched off (a hidden or locked panel) and
  // not a target now.
  const auto hits = world.System<engine::InputSystem>().RaycastAll(centre);
  const auto mine = own ? std::find_if(hits.begin(), hits.end(),
                                       [&](const engine::PointerHit& h) {
                                         return IsSelfOrAncestor(own, h.object);
                                       })
                        : hits.end();
  if (own && mine == hits.end()) return false;
  for (auto h = hits.begin(); h != mine; ++h) {
    // Behind an open popup's backdrop (something above it taking the whole screen) a target
    // is meant to be out of reach.
    if (const std::optional<Rect> above = ScreenRectOf(*h->object, camera);
        above && above->width >= screen.x - kTolerancePixels &&
        above->height >= screen.y - kTolerancePixels)
      return false;
  }
  // A part of the target's own parent chain above it (its frame) does not cover it.
  if (mine != hits.begin() && !(own && IsSelfOrAncestor(hits.front().object, own)))
    out.push_back({path, "covered by " + PathOf(*hits.front().object)});
  return true;
}

// What the ad network shows that takes a tap (its banner), where it lies on the screen.
struct AdArea {
  Rect rect;
  std::string path;
};

std::vector<AdArea> AdAreas(engine::World& world, const engine::Camera& camera,
                            const LayoutRules& rules) {
  std::vector<AdArea> areas;
  world.ForEachObject(
      [&](GameObject& o) {
        if (!o.activeInHierarchy() || !TakesPointer(o) || !UnderTag(o, rules.adNetworkTag)) return;
        if (const std::optional<Rect> r = ScreenRectOf(o, camera)) areas.push_back({*r, PathOf(o)});
      },
      false);
  return areas;
}

// No part of a target of ours under the ad: a tap on its edge would open the ad, not what the
// child meant. (Its centre alone is the covered test of CheckPlacement.)
void CheckClearOfAds(const std::string& path, const Rect& r, const std::vector<AdArea>& ads,
                     std::vector<LayoutFinding>& out) {
  for (const AdArea& ad : ads) {
    const float w = std::min(r.x + r.width, ad.rect.x + ad.rect.width) - std::max(r.x, ad.rect.x);
    const float h = std::min(r.y + r.height, ad.rect.y + ad.rect.height) - std::max(r.y, ad.rect.y);
    if (w > kTolerancePixels && h > kTolerancePixels)
      out.push_back({path, "partly under " + ad.path});
  }
}

void CheckSize(const std::string& path, const Rect& r, float minimum, float cmPerPixel,
               std::vector<LayoutFinding>& out) {
  const float size = std::min(r.width, r.height) * cmPerPixel;
  if (size + 1e-3f < minimum) out.push_back({path, Cm(size) + ", below " + Cm(minimum)});
}

void CheckTarget(engine::World& world, const GameObject& o, const engine::Camera& camera,
                 Vector2 screen, float cmPerPixel, const LayoutRules& rules,
                 const std::vector<AdArea>& ads, std::vector<LayoutFinding>& out) {
  const std::optional<Rect> r = ScreenRectOf(o, camera);
  if (!r) return;
  // In a scrolling view only what the view shows now is on screen; the rest scrolls in.
  if (const auto* view = o.GetComponentInParent<engine::HorizontalScrollSnap>(false))
    if (const std::optional<Rect> port = ScreenRectOf(view->gameObject(), camera);
        port && !port->Contains(r->center()))
      return;
  const std::string path = PathOf(o);
  if (!CheckPlacement(world, path, *r, &o, camera, screen, out) || UnderTag(o, rules.adNetworkTag))
    return;
  CheckClearOfAds(path, *r, ads, out);
  if (!rules.checkSizes) return;
  // A loop's count is tapped like any button, even inside a crowded program.
  const bool piece = IsProgramPiece(o) && !o.GetComponent<engine::Button>();
  const float minimum = UnderTag(o, rules.parentsTag) ? rules.minimumParentsCm
                        : piece                       ? rules.minimumPieceCm
                                                      : rules.minimumCm;
  CheckSize(path, *r, minimum, cmPerPixel, out);
}

// The sockets of a coding-basics path take no pointer themselves: a dragged piece let go
// near one lands in it. Each one's drop target is the circle in which every dropped piece
// lands in that socket (its reach, or half the way to its nearest neighbour), measured
// by its diameter.
void CheckSockets(engine::World& world, const engine::Camera& camera, Vector2 screen,
                  float cmPerPixel, const LayoutRules& rules, const std::vector<AdArea>& ads,
                  std::vector<LayoutFinding>& out) {
  std::vector<BasicCoding::Socket*> sockets;
  for (BasicCoding::Socket* s : world.FindObjectsOfType<BasicCoding::Socket>())
    if (s->isActiveAndEnabled()) sockets.push_back(s);
  std::vector<Vector2> at;
  for (const BasicCoding::Socket* s : sockets) at.push_back(s->transform().position().xy());
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const float r = BasicCoding::SocketDropRadius(i, at);
    const Rect rect = ToScreen(camera, at[i] - Vector2{r, r}, at[i] + Vector2{r, r},
                               sockets[i]->transform().position().z);
    const std::string path = PathOf(sockets[i]->gameObject()) + " (drop target)";
    if (!CheckPlacement(world, path, rect, nullptr, camera, screen, out)) continue;
    CheckClearOfAds(path, rect, ads, out);
    if (rules.checkSizes) CheckSize(path, rect, rules.minimumSocketCm, cmPerPixel, out);
  }
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kTolerancePixels && inner.y >= outer.y - kTolerancePixels &&
         inner.x + inner.width <= outer.x + outer.width + kTolerancePixels &&
         inner.y + inner.height <= outer.y + outer.height + kTolerancePixels;
}

bool ShowsText(const GameObject& o) {
  const auto* label = o.GetComponent<engine::Text>();
  return label && label->isActiveAndEnabled() && !label->text.empty() && label->color.a > 0;
}

// What a frame holds (the labels and targets beside it or inside it that lie within its
// outer edge) stays off its border strip.
void CheckFrames(engine::World& world, const engine::Camera& camera,
                 std::vector<LayoutFinding>& out) {
  for (const scenes::FrameBorder* border : world.FindObjectsOfType<scenes::FrameBorder>()) {
    const GameObject& frame = border->gameObject();
    const GameObject* holder = frame.parent();
    if (!frame.activeInHierarchy() || !holder || !frame.rectTransform()) continue;
    const Rect outer = ElementRect(*frame.rectTransform(), camera);
    const Rect inner{outer.x + outer.width * border->left, outer.y + outer.height * border->top,
                     outer.width * (1 - border->left - border->right),
                     outer.height * (1 - border->top - border->bottom)};
    world.ForEachObject(
        [&](GameObject& o) {
          if (&o == &frame || !o.activeInHierarchy() || !o.rectTransform() ||
              !IsSelfOrAncestor(holder, &o))
            return;
          // A button's own label is judged with the button.
          for (const GameObject* p = o.parent(); p && p != holder; p = p->parent())
            if (TakesPointer(*p)) return;
          std::optional<Rect> r;
          if (ShowsText(o))
            r = ElementRect(*o.rectTransform(), camera);
          else if (TakesPointer(o))
            r = ScreenRectOf(o, camera);
          if (r && Within(*r, outer) && !Within(*r, inner))
            out.push_back({PathOf(o), "lies on the border of " + PathOf(frame)});
        },
        false);
  }
}

void CheckLabel(const engine::Text& label, float scaleFactor, std::vector<LayoutFinding>& out) {
  if (!label.isActiveAndEnabled() || label.text.empty() || label.color.a <= 0) return;
  const Rect frame = label.rectTransform().rect();
  const engine::TextLayout layout = label.Layout();
  const float slack = kTolerancePixels / std::max(scaleFactor, 1e-3f);
  if (layout.height > frame.height + slack || layout.width > frame.width + slack)
    out.push_back(
        {PathOf(label.gameObject()),
         fmt::format("text \"{}\" ({:.0f}x{:.0f}) leaves its frame ({:.0f}x{:.0f})", label.text,
                     layout.width, layout.height, frame.width, frame.height)});
}

}  // namespace

float CentimetresPerPixel(Vector2 screen, float diagonalInches) {
  return scenes::CentimetresPerUnit(screen, diagonalInches);
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

std::vector<LayoutFinding> CheckLayout(engine::World& world, Vector2 screen,
                                       const LayoutRules& rules) {
  std::vector<LayoutFinding> out;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return out;
  const float cmPerPixel = CentimetresPerPixel(screen, rules.diagonalInches);
  const std::vector<AdArea> ads = AdAreas(world, *camera, rules);
  world.ForEachObject(
      [&](GameObject& o) {
        if (o.activeInHierarchy() && TakesPointer(o))
          CheckTarget(world, o, *camera, screen, cmPerPixel, rules, ads, out);
      },
      false);
  CheckSockets(world, *camera, screen, cmPerPixel, rules, ads, out);
  CheckFrames(world, *camera, out);
  for (engine::Text* label : world.FindObjectsOfType<engine::Text>()) {
    const engine::Canvas* canvas = label->canvas();
    CheckLabel(*label, canvas ? canvas->scaleFactor() : 1.f, out);
  }
  return out;
}

}  // namespace app
