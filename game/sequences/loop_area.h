#pragma once
// The body of a loop piece: a small area inside the loop that holds the pieces to repeat,
// with its own placeholder slot. Room is counted in the program area that holds the loop;
// an empty body always takes one piece, since the area already reserves that slot.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "game/sequences/event_manager.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class SequenceArea;
class Slice;

class LoopArea : public engine::Component,
                 public engine::IDropHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  engine::Handle<engine::GameObject> _empySlice;

  // The program area that holds the loop piece right now (the body's grandparent). Looked
  // up on every use: a loop is created outside any area and may move between areas.
  SequenceArea* _sequenceArea() const;
  bool IsEmpty() const;
  // Whether the body takes one more piece: a free slot in the enclosing area, or an empty
  // body.
  bool HasRoom() const;

  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void SliceOverlapping(engine::GameObject* dragged, engine::GameObject* hovered);
  // A carried piece moved over the body (over its pieces or past them).
  void CarriedOver(const Slice& piece);
  void RemovingAction(engine::GameObject* area, int index);
  void ActionClick(engine::GameObject* piece, engine::GameObject* area);
  // The drop of `piece` on this body.
  void DropPiece(Slice* piece);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsSelf(const engine::GameObject* area) const { return area == &gameObject(); }
  void RefreshLoopLayout();
  engine::Connections hub_;
};

}  // namespace Sequences
