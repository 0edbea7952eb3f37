/*
 * Supplies the scene that the pointer tests build on. A test creates objects through PointerTest
 * and moves the driver; the input system asks the raycaster which rectangles lie under the pointer
 * and calls the handlers it finds, and these append entries such as "down:Button" to the log.
 * Since the objects made by the fixture share that log, its order is the order in which the events
 * were delivered.
 */
#pragma once
// Small stand-ins for the interface module: screen rectangles that take pointer hits, and
// components that write every pointer event they receive into one shared log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_driver.h"

namespace engine::testing {

// A screen rectangle on an object; children are drawn above their parents.
class Hittable : public Component {
 public:
  // In absolute screen pixels. It is independent of the transform, so a child's rectangle is not
  // offset by its parent's.
  Rect rect;
  bool raycastTarget = true;
};

class RectRaycaster : public PointerRaycaster {
 public:
  void Raycast(Vector2 screen, std::vector<PointerHit>& out) override {
    for (Hittable* h : World::Current().FindObjectsOfType<Hittable>()) {
      if (!h->raycastTarget || !h->rect.Contains(screen)) continue;
      // Depth is the number of ancestors: 0 for a root object, 1 for its child, 2 for a
      // grandchild. The other numbers in the hit are the same for each object, so depth alone puts
      // children above parents; overlapping siblings tie.
      int depth = 0;
      for (GameObject* o = h->gameObject().parent(); o; o = o->parent()) ++depth;
      out.push_back({&h->gameObject(), 1, depth, 0});
    }
  }
};

using EventLog = std::vector<std::string>;

// Takes the log by value, so the caller's log keeps its entries. Every entry equal to the given
// text is removed, not just the first.
inline EventLog Without(EventLog log, const std::string& entry) {
  std::erase(log, entry);
  return log;
}

class Recorder : public Component {
 public:
  // Not owned, and null until someone sets it. Make does so; an object built by hand needs it
  // before its first event, because Note does not check it.
  EventLog* log = nullptr;
  // A copy of the event as it was at the latest noted call, so a test can read it after the
  // gesture; the next noted event overwrites it.
  PointerEventData last;
  void Note(const char* what, const PointerEventData& e) {
    last = e;
    log->push_back(std::string(what) + ":" + name());
  }
};

// Each of these macros expands to one complete handler that only notes the event. The class using
// it must inherit the matching interface, or the override does not compile. A class that has to do
// more leaves the macro out and writes the method itself.
#define PASITO_ON_DOWN                               \
  void OnPointerDown(PointerEventData& e) override { \
    Note("down", e);                                 \
  }
#define PASITO_ON_UP                               \
  void OnPointerUp(PointerEventData& e) override { \
    Note("up", e);                                 \
  }
#define PASITO_ON_CLICK                               \
  void OnPointerClick(PointerEventData& e) override { \
    Note("click", e);                                 \
  }
#define PASITO_ON_BEGIN_DRAG                       \
  void OnBeginDrag(PointerEventData& e) override { \
    Note("begin", e);                              \
  }
#define PASITO_ON_DRAG                        \
  void OnDrag(PointerEventData& e) override { \
    Note("drag", e);                          \
  }
#define PASITO_ON_END_DRAG                       \
  void OnEndDrag(PointerEventData& e) override { \
    Note("end", e);                              \
  }
#define PASITO_ON_DROP                        \
  void OnDrop(PointerEventData& e) override { \
    Note("drop", e);                          \
  }
#define PASITO_ON_ENTER                               \
  void OnPointerEnter(PointerEventData& e) override { \
    Note("enter", e);                                 \
  }
#define PASITO_ON_EXIT                               \
  void OnPointerExit(PointerEventData& e) override { \
    Note("exit", e);                                 \
  }

class Pressable : public Recorder,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
 public:
  PASITO_ON_DOWN PASITO_ON_UP PASITO_ON_CLICK
};

// Handles the click but not the press or release, so those can be seen climbing to an ancestor
// while the click stops here.
class ClickOnly : public Recorder, public IPointerClickHandler {
 public:
  PASITO_ON_CLICK
};

class Hoverable : public Recorder, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  PASITO_ON_ENTER PASITO_ON_EXIT
};

class DropZone : public Recorder,
                 public IDropHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  PASITO_ON_DROP PASITO_ON_ENTER PASITO_ON_EXIT
};

// A piece that, like a program piece, stops taking hits while it is carried so that what
// lies beneath sees the pointer.
class Draggable : public Recorder,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  PASITO_ON_DOWN PASITO_ON_UP PASITO_ON_CLICK PASITO_ON_DRAG void OnBeginDrag(
      PointerEventData& e) override {
    Note("begin", e);
    // The check allows for pieces that have no rectangle, such as one created by hand only to
    // receive a hand-over.
    if (auto* h = GetComponent<Hittable>()) h->raycastTarget = false;
  }
  void OnEndDrag(PointerEventData& e) override {
    Note("end", e);
    // Hits return with the end event, which comes after the drop, so the drop target is still
    // found beneath the piece. They are switched on whatever the value was before the drag.
    if (auto* h = GetComponent<Hittable>()) h->raycastTarget = true;
  }
};

class PointerTest : public ::testing::Test {
 protected:
  PointerTest() { input.AddRaycaster(&raycaster); }
  // The body of the destructor runs before the members are destroyed, so the input system lets go
  // of the raycaster while both still exist.
  ~PointerTest() override { input.RemoveRaycaster(&raycaster); }

  // T needs a log pointer, as the classes derived from Recorder have. Without a parent the object
  // is created at the root.
  template <typename T = Recorder>
  T* Make(const std::string& name, Rect rect, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<Hittable>()->rect = rect;
    T* t = o->AddComponent<T>();
    t->log = &log;
    return t;
  }
  // Makes an object that is hit but handles nothing, for tests where an event has to look further
  // up the hierarchy.
  GameObject* MakePlain(const std::string& name, Rect rect, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<Hittable>()->rect = rect;
    return o;
  }

  // Must stay the first member: input and driver are initialised from it, and members are
  // destroyed in reverse order, so it also outlives them.
  World world;
  InputSystem& input = world.System<InputSystem>();
  RectRaycaster raycaster;
  PointerDriver driver{world};
  EventLog log;
};

}  // namespace engine::testing
