#pragma once
// Pointer events shared by every module that takes part in input: the input system
// dispatches them, interface elements and 2D colliders receive them. Mouse and touch are one
// pointer. A component handles a kind of event by deriving from the matching interface.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vector2 position;       // screen pixels, origin top-left, y down
  Vector2 delta;          // since the last move
  Vector2 pressPosition;  // where the press happened
  Vector3 worldPosition;  // position through the main camera (z = 0)
  bool dragging = false;
  Handle<GameObject> pointerPress;  // the object that received the press
  Handle<GameObject> pointerDrag;   // the object receiving drag events
  Handle<GameObject> pointerEnter;  // the deepest object under the pointer
  Handle<GameObject> hovered;       // object under the pointer at this event
  bool used = false;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

// One object under the pointer, as found by a raycaster.
struct PointerHit {
  GameObject* object = nullptr;
  int module_priority = 0;  // higher first: interface raycasters above 2D physics
  int sorting_order = 0;    // higher first within a module (drawn later = on top)
  float distance = 0;       // nearer first when everything else is equal
};

// Finds what lies under a screen point. The interface module and the 2D physics module each
// register one with the input system; hits are merged highest priority first.
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  virtual void Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) = 0;
};

}  // namespace engine
