/*
 * Scrolls a row of equal panels by moving `content`, with `offset_` as the one value that
 * dragging, easing and jumps all change. SetLayout writes that offset and the panel positions to
 * the transforms, so it follows each change. A drag stops a running motion; its release picks a
 * panel and hands over to MoveTo, and Update then eases to it. Positions are in interface units,
 * while pointer input arrives in screen pixels.
 */
#include "engine/render/ui/horizontal_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {
// Fast at first, slow at the end: t 0.5 gives 0.875. Times past the end are clamped to 1.
float EaseOutCubic(float t) {
  const float u = 1 - mathf::Clamp01(t);
  return 1 - u * u * u;
}
}  // namespace

float HorizontalScrollSnap::viewportWidth() const {
  const auto* rt = gameObject().rectTransform();
  return rt ? rt->rect().width : 0.f;
}

float HorizontalScrollSnap::step() const {
  return viewportWidth() + pageSpacing;
}

int HorizontalScrollSnap::pageCount() const {
  RectTransform* c = content.get();
  if (!c) return 0;
  int n = 0;
  for (const auto& child : c->gameObject().children())
    if (child->activeSelf()) ++n;
  return n;
}

float HorizontalScrollSnap::PixelsToUnits(float pixels) const {
  // One interface unit of the content's parent, measured on screen.
  const RectTransform* c = content.get();
  const Transform* frame = c && c->parent() ? c->parent() : &transform();
  const Affine2D m = frame->LocalToWorld();
  // Length of the frame's x axis in world space, so rotation does not alter it. At 0.02 world per
  // unit and 100 pixels per world unit, 50 pixels become 25 units.
  const float worldPerUnit = std::hypot(m.a, m.b);
  const float ppu = World::Current().System<RenderSystem>().CurrentView().pixelsPerUnit();
  const float pixelsPerUnit = worldPerUnit * ppu;
  return pixelsPerUnit > 0 ? pixels / pixelsPerUnit : pixels;
}

void HorizontalScrollSnap::Start() {
  const int n = pageCount();
  current_ = n > 0 ? std::clamp(startingScreen, 0, n - 1) : 0;
  offset_ = -static_cast<float>(current_) * step();
  SetLayout();
}

void HorizontalScrollSnap::SetLayout() {
  RectTransform* c = content.get();
  if (!c) return;
  const float w = viewportWidth();
  const float h = gameObject().rectTransform() ? gameObject().rectTransform()->rect().height : 0;
  int i = 0;
  for (const auto& child : c->gameObject().children()) {
    auto* rt = child->rectTransform();
    if (!rt || !child->activeSelf()) continue;
    rt->anchorMin = rt->anchorMax = {0, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {w, h};
    // The pivot is the panel's centre, hence the half width. With 800 wide panels and spacing 20,
    // panel 1 is centred at 1220.
    rt->anchoredPosition = {static_cast<float>(i) * step() + w / 2, 0};
    ++i;
  }
  c->anchorMin = c->anchorMax = {0, 0.5f};
  c->pivot = {0, 0.5f};
  // Spacing lies between panels and not after the last: three such panels take 3 x 820 - 20 =
  // 2440. The max covers an empty row.
  c->sizeDelta = {std::max(0.f, static_cast<float>(i) * step() - pageSpacing), h};
  // Anchored to the left edge of its parent (the viewport): panel 0 fills it at offset 0.
  c->anchoredPosition = {offset_, 0};
}

void HorizontalScrollSnap::SetPage(int index) {
  // Listeners hear of real changes only, so settling back on the same panel raises no page event.
  if (index == current_) return;
  current_ = index;
  onPageChange.Raise(current_);
}

void HorizontalScrollSnap::MoveTo(int index) {
  const int n = pageCount();
  if (n == 0) return;
  index = std::clamp(index, 0, n - 1);
  SetPage(index);
  // Starting from the present offset lets a new move take over from a running one or a drag
  // without a jump.
  from_ = offset_;
  to_ = -static_cast<float>(index) * step();
  elapsed_ = 0;
  moving_ = true;
  // With no time or distance to cover, the motion ends here and its end event is raised at once.
  if (transitionDuration <= 0 || std::fabs(to_ - from_) < 1e-4f) {
    offset_ = to_;
    moving_ = false;
    SetLayout();
    onSelectionChangeEnd.Raise(current_);
  }
}

void HorizontalScrollSnap::GoToScreen(int index) {
  // The pointer owns the offset during a drag. OnEndDrag clears the flag and calls MoveTo
  // directly.
  if (dragging_) return;
  MoveTo(index);
}

void HorizontalScrollSnap::SetScreenImmediate(int index) {
  const int n = pageCount();
  if (n == 0) return;
  index = std::clamp(index, 0, n - 1);
  SetPage(index);
  // Cancels a running motion, and no onSelectionChangeEnd is raised for the jump.
  moving_ = false;
  offset_ = -static_cast<float>(index) * step();
  SetLayout();
}

void HorizontalScrollSnap::Update() {
  if (!moving_ || dragging_) return;
  elapsed_ += World::Current().clock().unscaledDeltaTime;
  const float t = transitionDuration > 0 ? elapsed_ / transitionDuration : 1.f;
  offset_ = mathf::Lerp(from_, to_, EaseOutCubic(t));
  if (t >= 1) {
    offset_ = to_;
    moving_ = false;
  }
  SetLayout();
  // Raised last, after the layout is final, so a listener can start another move without this call
  // overwriting it.
  if (!moving_) onSelectionChangeEnd.Raise(current_);
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData& e) {
  dragging_ = true;
  // The interrupted motion raises no end event; the one after release takes its place.
  moving_ = false;
  drag_start_offset_ = offset_;
  drag_start_pointer_ = e.position.x;
  drag_start_time_ = World::Current().clock().unscaledTime;
  drag_start_page_ = current_;
}

void HorizontalScrollSnap::OnDrag(PointerEventData& e) {
  if (!dragging_) return;
  const int n = pageCount();
  const float s = step();
  // A third of a panel of give past either end.
  const float lo = -static_cast<float>(std::max(0, n - 1)) * s - s / 3;
  const float hi = s / 3;
  // Measured from the drag's start, so errors do not build up. With three panels and a step of 900
  // the offset stays within -2100 to 300.
  offset_ =
      std::clamp(drag_start_offset_ + PixelsToUnits(e.position.x - drag_start_pointer_), lo, hi);
  SetLayout();
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData& e) {
  if (!dragging_) return;
  // Takes in the release position before the flag is cleared, as OnDrag does nothing without it.
  OnDrag(e);
  dragging_ = false;
  const float moved = offset_ - drag_start_offset_;
  const double took = World::Current().clock().unscaledTime - drag_start_time_;
  const float s = step();
  // Nearest panel: offset -1300 with a step of 900 is 1.44, which rounds to 1.
  int target = s > 0 ? static_cast<int>(std::lround(-offset_ / s)) : 0;
  if (useFastSwipe && took <= fastSwipeTime && std::fabs(moved) >= fastSwipeThreshold)
    target = drag_start_page_ + (moved < 0 ? 1 : -1);
  MoveTo(target);
}

}  // namespace engine
