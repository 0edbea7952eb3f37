#pragma once
// Makes an interface element (or any object) follow the pointer while dragged, keeping the
// offset between the pointer and the element where the drag began.
#include "engine/core/component.h"
#include "engine/core/pointer.h"

namespace engine {

class DragFollower : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  bool dragging() const { return dragging_; }
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  Vector3 WorldPoint(const PointerEventData& e) const;
  Vector3 offset_;
  bool dragging_ = false;
};

}  // namespace engine
