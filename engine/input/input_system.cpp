#include "engine/input/input_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/input/pointer_handlers.h"

namespace engine {

namespace {

enum class RawKind { Down, Move, Up };

struct RawPointerEvent {
  RawKind kind;
  Vector2 position;
  std::int64_t framesDrawnBefore;  // frames drawn when the event was fed
};

// Objects from `deepest` up to the root, deepest first.
std::vector<Handle<GameObject>> ChainUpward(GameObject* deepest) {
  std::vector<Handle<GameObject>> chain;
  for (GameObject* o = deepest; o; o = o->parent()) chain.emplace_back(o);
  return chain;
}

bool Contains(const std::vector<Handle<GameObject>>& chain, const GameObject* object) {
  return std::any_of(chain.begin(), chain.end(), [&](const auto& h) { return h.get() == object; });
}

}  // namespace

struct InputSystem::Impl {
  InputSystem* owner = nullptr;
  std::vector<PointerRaycaster*> raycasters;
  std::function<Vector3(Vector2)> toWorld;
  std::function<Vector2(Vector3)> toScreen;

  std::vector<RawPointerEvent> queue;
  Vector2 rawPosition;
  bool rawPressed = false;

  // Frames drawn so far, and how many had been drawn when the last scene was unloaded: an
  // event fed before the next frame was drawn was aimed at the screen that went away.
  std::int64_t framesDrawn = 0;
  std::int64_t framesDrawnAtSceneUnload = -1;
  // A dropped press: its moves and its release are dropped too.
  bool swallowing = false;
  // Real time until which a press still belongs to the burst of taps whose first tap left
  // the screen (each dropped press of the burst extends it).
  double burstUntil = -1;
  // The burst's click asked for a scene load: the interval runs again from the moment the new
  // screen first shows, that is from the frame after its first one (a slow build or a slow
  // first drawing must not eat the interval, its taps only read later).
  bool burstLeftScreen = false;
  bool burstAwaitsNewScreen = false;
  bool burstRestartsNow = false;

  // Dispatched state.
  PointerEventData data;
  bool havePosition = false;
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<GameObject> pressTarget;              // takes the press
  Handle<GameObject> upTarget;                 // takes the release
  Handle<GameObject> clickTarget;              // takes the click, if the release is over it
  Handle<GameObject> dragTarget;               // takes begin-drag, drag and end-drag
  std::vector<Handle<GameObject>> hoverChain;  // entered objects, deepest first

  GameObject* TopHit(Vector2 screen) const {
    auto hits = owner->RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
  }

  void SetPosition(Vector2 screen) {
    data.delta = havePosition ? screen - data.position : Vector2{};
    data.position = screen;
    data.worldPosition = owner->ScreenToWorld(screen);
    data.worldPosition.z = 0;
    havePosition = true;
  }

  // Handlers may hand the drag over by writing pointerDrag; the event data is the truth.
  void AdoptHandOver() {
    if (data.pointerDrag.get() == dragTarget.get()) return;
    dragTarget = data.pointerDrag;
    if (pressed && dragTarget) {
      dragging = true;
      eligibleForClick = false;
    }
    data.dragging = dragging;
  }

  template <typename Interface, typename Call>
  void Deliver(GameObject* target, Call&& call) {
    if (!target) return;
    pointer::Send<Interface>(target, [&](Interface& h) {
      data.dragging = dragging;
      call(h);
      AdoptHandOver();
    });
  }

  // Enter and leave follow the hierarchy: only the objects between the old and the new
  // deepest object and their common ancestor change state.
  void UpdateHover(GameObject* hit) {
    data.hovered = hit;
    std::vector<Handle<GameObject>> newChain = ChainUpward(hit);
    std::vector<Handle<GameObject>> oldChain = hoverChain;
    hoverChain = newChain;
    data.pointerEnter = hit;
    GameObject* common = nullptr;
    for (const auto& h : oldChain)
      if (GameObject* o = h.get(); o && Contains(newChain, o)) {
        common = o;
        break;
      }
    for (const auto& h : oldChain) {
      GameObject* o = h.get();
      if (!o) continue;
      if (o == common) break;
      Deliver<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
    for (const auto& h : newChain) {
      GameObject* o = h.get();
      if (!o || o == common) break;
      Deliver<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    }
  }

  void Move(Vector2 screen) {
    SetPosition(screen);
    UpdateHover(TopHit(screen));
    if (!pressed) return;
    if (!dragging && dragTarget &&
        Vector2::Distance(screen, data.pressPosition) >= owner->dragThreshold) {
      dragging = true;
      eligibleForClick = false;
      Deliver<IBeginDragHandler>(dragTarget.get(),
                                 [&](IBeginDragHandler& x) { x.OnBeginDrag(data); });
    }
    if (dragging && (data.delta.x != 0 || data.delta.y != 0))
      Deliver<IDragHandler>(dragTarget.get(), [&](IDragHandler& x) { x.OnDrag(data); });
  }

  void Down(Vector2 screen) {
    if (pressed) Up(data.position);  // a lost release: finish the old gesture first
    if (!havePosition || !(screen == data.position)) Move(screen);
    SetPosition(screen);
    GameObject* hit = TopHit(screen);
    data.pressPosition = screen;
    data.delta = {};
    data.used = false;
    data.hovered = hit;
    pressTarget = pointer::FindHandlerUpward<IPointerDownHandler>(hit);
    upTarget = pointer::FindHandlerUpward<IPointerUpHandler>(hit);
    clickTarget = pointer::FindHandlerUpward<IPointerClickHandler>(hit);
    dragTarget = pointer::FindDragHandlerUpward(hit);
    data.pointerPress = pressTarget ? pressTarget : clickTarget;
    data.pointerDrag = dragTarget;
    pressed = true;
    dragging = false;
    eligibleForClick = true;
    Deliver<IPointerDownHandler>(pressTarget.get(),
                                 [&](IPointerDownHandler& x) { x.OnPointerDown(data); });
  }

  // Forgets the running gesture's targets and state.
  void ClearGesture() {
    pressed = false;
    dragging = false;
    eligibleForClick = false;
    pressTarget.reset();
    upTarget.reset();
    clickTarget.reset();
    dragTarget.reset();
    data.dragging = false;
    data.pointerPress.reset();
    data.pointerDrag.reset();
  }

  // Ends the running gesture without delivering anything more (its screen is going away).
  void Abandon() {
    if (pressed) swallowing = rawPressed;
    ClearGesture();
    hoverChain.clear();
  }

  bool Stale(const RawPointerEvent& e, const World& world) const {
    return e.framesDrawnBefore <= framesDrawnAtSceneUnload || world.sceneLoadPending() ||
           world.clock().unscaledTime < burstUntil;
  }

  void Dispatch(const RawPointerEvent& e, const World& world) {
    const double now = world.clock().unscaledTime;
    if (e.kind == RawKind::Down && !swallowing && Stale(e, world)) {
      if (pressed) Up(data.position);
      swallowing = true;
      if (now < burstUntil) burstUntil = now + owner->multiTapSeconds;
    }
    if (swallowing) {
      if (e.kind == RawKind::Up) swallowing = false;
      return;
    }
    switch (e.kind) {
      case RawKind::Down:
        Down(e.position);
        break;
      case RawKind::Move:
        Move(e.position);
        break;
      case RawKind::Up: {
        const bool clicked = Up(e.position, world.sceneLoadPending());
        // The click left the screen: the taps right behind it are the rest of a double tap.
        if (clicked && world.sceneLoadPending()) {
          burstUntil = now + owner->multiTapSeconds;
          burstLeftScreen = true;
        }
        break;
      }
    }
  }

  // True when a click was delivered.
  bool Up(Vector2 screen, bool leaving = false) {
    if (!(screen == data.position)) Move(screen);
    if (!pressed) return false;
    SetPosition(screen);
    data.delta = {};
    // What lies under the pointer is decided once, before any release handler runs: a
    // handler that makes something take hits again must not change where the drop lands.
    Handle<GameObject> hit = TopHit(screen);
    data.hovered = hit;
    Handle<GameObject> releaseClick = pointer::FindHandlerUpward<IPointerClickHandler>(hit.get());

    Deliver<IPointerUpHandler>(upTarget.get(), [&](IPointerUpHandler& x) { x.OnPointerUp(data); });
    // While the screen is being left no button acts again.
    const bool click = !leaving && eligibleForClick && !dragging && clickTarget &&
                       releaseClick.get() == clickTarget.get();
    if (click)
      Deliver<IPointerClickHandler>(clickTarget.get(),
                                    [&](IPointerClickHandler& x) { x.OnPointerClick(data); });
    if (dragging && dragTarget) {
      if (GameObject* drop = pointer::FindHandlerUpward<IDropHandler>(hit.get()))
        Deliver<IDropHandler>(drop, [&](IDropHandler& x) { x.OnDrop(data); });
      Deliver<IEndDragHandler>(dragTarget.get(), [&](IEndDragHandler& x) { x.OnEndDrag(data); });
    }

    ClearGesture();
    // Release handlers often change what takes hits (a dropped piece does again).
    UpdateHover(TopHit(screen));
    return click;
  }
};

InputSystem::InputSystem() : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
}
InputSystem::~InputSystem() = default;

void InputSystem::AddRaycaster(PointerRaycaster* r) {
  if (r &&
      std::find(impl_->raycasters.begin(), impl_->raycasters.end(), r) == impl_->raycasters.end())
    impl_->raycasters.push_back(r);
}
void InputSystem::RemoveRaycaster(PointerRaycaster* r) {
  std::erase(impl_->raycasters, r);
}

std::vector<PointerHit> InputSystem::RaycastAll(Vector2 screen) const {
  std::vector<PointerHit> hits;
  const std::vector<PointerRaycaster*> raycasters = impl_->raycasters;
  for (PointerRaycaster* r : raycasters) r->Raycast(screen, hits);
  std::erase_if(hits,
                [](const PointerHit& h) { return !h.object || !h.object->activeInHierarchy(); });
  std::stable_sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) {
    if (a.module_priority != b.module_priority) return a.module_priority > b.module_priority;
    if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
    return a.distance < b.distance;
  });
  return hits;
}

void InputSystem::SetScreenToWorld(std::function<Vector3(Vector2)> c) {
  impl_->toWorld = std::move(c);
}
Vector3 InputSystem::ScreenToWorld(Vector2 s) const {
  return impl_->toWorld ? impl_->toWorld(s) : Vector3{s.x, s.y, 0};
}
void InputSystem::SetWorldToScreen(std::function<Vector2(Vector3)> c) {
  impl_->toScreen = std::move(c);
}
Vector2 InputSystem::WorldToScreen(Vector3 w) const {
  return impl_->toScreen ? impl_->toScreen(w) : Vector2{w.x, w.y};
}

void InputSystem::PointerDown(Vector2 s) {
  impl_->queue.push_back({RawKind::Down, s, impl_->framesDrawn});
  impl_->rawPosition = s;
  impl_->rawPressed = true;
}
void InputSystem::PointerMove(Vector2 s) {
  impl_->queue.push_back({RawKind::Move, s, impl_->framesDrawn});
  impl_->rawPosition = s;
}
void InputSystem::PointerUp(Vector2 s) {
  impl_->queue.push_back({RawKind::Up, s, impl_->framesDrawn});
  impl_->rawPosition = s;
  impl_->rawPressed = false;
}

void InputSystem::HandOverDrag(GameObject* newTarget) {
  if (!impl_->pressed) {
    log::Warning("HandOverDrag: no pointer gesture is running");
    return;
  }
  impl_->data.pointerDrag = newTarget;
  impl_->dragTarget = newTarget;
  if (newTarget) {
    impl_->dragging = true;
    impl_->eligibleForClick = false;
  }
  impl_->data.dragging = impl_->dragging;
}

double InputSystem::multiTapEndsAt() const {
  if (impl_->burstLeftScreen || impl_->burstAwaitsNewScreen || impl_->burstRestartsNow)
    return std::numeric_limits<double>::infinity();
  return impl_->burstUntil;
}

bool InputSystem::pointerPressed() const {
  return impl_->rawPressed;
}
Vector2 InputSystem::pointerPosition() const {
  return impl_->rawPosition;
}
const PointerEventData& InputSystem::eventData() const {
  return impl_->data;
}
bool InputSystem::dragging() const {
  return impl_->dragging;
}

void InputSystem::Input(World& world) {
  if (impl_->burstRestartsNow) {
    impl_->burstRestartsNow = false;
    impl_->burstUntil = std::max(impl_->burstUntil, world.clock().unscaledTime + multiTapSeconds);
  }
  // Events fed by handlers during this dispatch wait for the next frame.
  std::vector<RawPointerEvent> batch;
  batch.swap(impl_->queue);
  for (const RawPointerEvent& e : batch) impl_->Dispatch(e, world);
}

void InputSystem::Render(World&) {
  ++impl_->framesDrawn;
  if (impl_->burstAwaitsNewScreen && impl_->framesDrawn > impl_->framesDrawnAtSceneUnload) {
    impl_->burstAwaitsNewScreen = false;
    impl_->burstRestartsNow = true;
  }
}

void InputSystem::BeforeSceneUnload(World&) {
  impl_->burstAwaitsNewScreen = impl_->burstLeftScreen;
  impl_->burstLeftScreen = false;
  impl_->Abandon();
  impl_->framesDrawnAtSceneUnload = impl_->framesDrawn;
}

}  // namespace engine
