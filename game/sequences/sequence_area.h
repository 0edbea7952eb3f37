#pragma once
// A program area: the main program area (MainSequenceArea, the pieces GO runs) or the
// function body. Its children, in sibling order, are the program; one of them is the
// placeholder slot, shown where a carried piece would land and hidden at the end otherwise.
// The area decides whether a piece fits (CheckCurrentSize against MaxSize), where it is
// inserted, and, for the main area, whether GO can be pressed.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/program_capacity.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class Slice;

class SequenceArea : public engine::Component,
                     public engine::IDropHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  int MaxSize = kDefaultAreaSize;
  engine::Handle<engine::GameObject> _empySlice;
  bool MainSequenceArea = false;

  // Placeholder shown only in an empty area; in the main area, GO exactly while it holds a
  // piece.
  void Init();
  // Every active piece under the area (loop bodies included) plus one reserved slot per
  // empty loop.
  int CheckCurrentSize() const;
  // Whether `piece` (and the slots its loop body needs) fits in the free slots.
  bool Fits(const Slice& piece) const;
  // The drop of `piece` on this area (a carried piece, or one a palette tap created).
  void DropPiece(Slice* piece);
  // Pieces besides the placeholder slot.
  bool HasPieces() const;

  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void SliceOverlapping(engine::GameObject* dragged, engine::GameObject* hovered);
  // A carried piece moved over the area (over its pieces or past them).
  void CarriedOver(const Slice& piece);
  // The carried piece went elsewhere or was refused: the slot back to its resting place.
  void ForgetCarried();
  void RemovingAction(engine::GameObject* area, int index);
  void PointerEnterLoopArea(engine::GameObject* area);
  void PointerExitLoopArea(engine::GameObject* area);
  void ActionClick(engine::GameObject* piece, engine::GameObject* area);
  // Rebuilds the area's layout at the end of the frame.
  void RefreshLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Init(); }

 private:
  bool IsSelf(const engine::GameObject* area) const { return area == &gameObject(); }
  void SetGoInteractable(bool interactable) const;
  engine::Connections hub_;
};

// The placeholder slot of an area or loop body: shown or hidden, at an index or at the end.
void ShowSlot(engine::GameObject* slot, bool shown);
void MoveSlotToEnd(engine::GameObject* slot);
void ShowSlotAt(engine::GameObject* slot, int index);
// Keeps an area's slot where a piece carried at `x` (world) would go: before the first piece
// whose middle is right of `x`, else after the last piece, so a finger over a piece's right
// half, or past the last one, puts the new piece after it. Over a loop past its header's
// middle the slot hides (the piece is going into the body); a hidden slot is shown again
// only when `mayShow`. True when the slot changed.
bool FollowCarriedPiece(engine::Transform& area, engine::GameObject* slot, float x, bool mayShow);
// A piece being dragged out of an area or loop body: it moves onto the main canvas (so it
// draws above every area) and the area's slot takes its place.
void LiftPieceOut(engine::Transform& area, int index, engine::GameObject* slot);
// Rebuilds `node`'s layout once the current frame has been drawn up to its end.
void RefreshLayoutAtEndOfFrame(engine::Component& owner, engine::GameObject& node);

}  // namespace Sequences
