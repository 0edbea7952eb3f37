/*
 * Makes the body of a loop piece a drop target. While a piece is carried, pointer and hub events
 * show the placeholder slot and move it among the children; the drop then takes the slot's sibling
 * index as the place of the new piece. The slot is itself a child of the body, so the child counts
 * here include it. The enclosing area supplies the size limit and hears when a piece enters or
 * leaves.
 */
#include "game/sequences/loop_area.h"

#include "engine/core/game_object.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice.h"
#include "game/sequences/slice_function.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

void LoopArea::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::overlappingSlice),
           [this](engine::GameObject* d, engine::GameObject* h) { SliceOverlapping(d, h); });
  hub_.Add(EventManager::Listen(&EventManager::removingAction),
           [this](engine::GameObject* a, int i) { RemovingAction(a, i); });
  hub_.Add(EventManager::Listen(&EventManager::ActionClick),
           [this](engine::GameObject* p, engine::GameObject* a) { ActionClick(p, a); });
}

void LoopArea::OnDisable() {
  hub_.Clear();
}

SequenceArea* LoopArea::_sequenceArea() const {
  engine::GameObject* loop = gameObject().parent();
  engine::GameObject* area = loop ? loop->parent() : nullptr;
  return area ? area->GetComponent<SequenceArea>() : nullptr;
}

bool LoopArea::IsEmpty() const {
  // The slot is one child: slot alone gives 1 and is empty, slot plus one piece gives 2 and is
  // not.
  return transform().childCount() <= 1;
}

bool LoopArea::HasRoom() const {
  SequenceArea* area = _sequenceArea();
  return IsEmpty() || (area && area->CheckCurrentSize() < area->MaxSize);
}

void LoopArea::SliceOverlapping(engine::GameObject* dragged, engine::GameObject* hovered) {
  // The hub tells all listening bodies, so a hovered piece that is not a direct child of this one
  // is left to others.
  if (!dragged || !hovered || hovered->parent() != &gameObject() || !HasRoom()) return;
  Slice* piece = dragged->GetComponent<Slice>();
  if (!piece) return;
  ShowSlot(_empySlice.get(), true);
  CarriedOver(*piece);
}

void LoopArea::CarriedOver(const Slice& piece) {
  if (FollowCarriedPiece(transform(), _empySlice.get(), piece.transform().position().x, false))
    RefreshLoopLayout();
}

void LoopArea::RemovingAction(engine::GameObject* area, int index) {
  // The area test picks the body that is meant; the range test drops an index that names no child.
  if (!IsSelf(area) || index < 0 || index >= transform().childCount()) return;
  LiftPieceOut(transform(), index, _empySlice.get());
}

void LoopArea::ActionClick(engine::GameObject* piece, engine::GameObject* area) {
  if (!IsSelf(area) || !piece) return;
  if (Slice* slice = piece->GetComponent<Slice>()) slice->Discard();
  MoveSlotToEnd(_empySlice.get());
  // Fewer than two children means no piece is left beside the slot, so the slot shows again.
  ShowSlot(_empySlice.get(), transform().childCount() < 2);
  RefreshLoopLayout();
}

void LoopArea::OnDrop(engine::PointerEventData& e) {
  DropPiece(Slice::Dragged(e));
}

void LoopArea::DropPiece(Slice* piece) {
  if (!piece) return;
  SequenceArea* area = _sequenceArea();
  // A loop outside any area counts as a function body here, so a function piece is refused there
  // too.
  const bool inFunctionBody = !area || !area->MainSequenceArea;
  if (dynamic_cast<SliceLoop*>(piece) || (dynamic_cast<SliceFunction*>(piece) && inFunctionBody)) {
    piece->Discard();  // no loop inside a loop, no call of the function from its own body
    if (area) area->ForgetCarried();
    return;
  }
  engine::GameObject* slot = _empySlice.get();
  // Read before the slot moves. With children A, slot, B the index is 1: the piece goes in there,
  // the slot goes last, and the order becomes A, piece, B, slot.
  const int index = slot ? slot->transform().GetSiblingIndex() : transform().childCount();
  piece->transform().SetParent(&transform());
  piece->transform().SetLocalPosition({0, 0, 0});
  piece->transform().SetSiblingIndex(index);
  MoveSlotToEnd(slot);
  ShowSlot(slot, false);
  RefreshLoopLayout();
  if (area) area->ForgetCarried();  // a slot it opened on the way is not where the piece went
  if (auto* audio = AudioManager::current.get()) audio->PlayDejarPieza();
}

void LoopArea::OnPointerEnter(engine::PointerEventData& e) {
  Slice* dragged = Slice::Dragged(e);
  if (!dragged || dynamic_cast<SliceLoop*>(dragged)) return;
  SequenceArea* area = _sequenceArea();
  if (!(IsEmpty() || (area && area->CheckCurrentSize() < area->MaxSize))) return;
  dragged->inSequenceArea = true;
  dragged->inLoopArea = true;
  if (auto* hub = EventManager::current(); hub && area)
    hub->RaiseEntryLoopArea(&area->gameObject());
  ShowSlot(_empySlice.get(), true);
}

void LoopArea::OnPointerExit(engine::PointerEventData& e) {
  Slice* dragged = Slice::Dragged(e);
  if (!dragged) return;
  // An empty body keeps its slot visible after the pointer leaves; one with pieces hides it.
  ShowSlot(_empySlice.get(), transform().childCount() < 2);
  MoveSlotToEnd(_empySlice.get());
  dragged->inLoopArea = false;
  RefreshLoopLayout();
  SequenceArea* area = _sequenceArea();
  if (auto* hub = EventManager::current(); hub && area) hub->RaiseExitLoopArea(&area->gameObject());
}

void LoopArea::RefreshLoopLayout() {
  // The loop object is passed along because its own row has to widen or shrink with the body.
  if (engine::GameObject* loop = gameObject().parent()) RefreshLayoutAtEndOfFrame(*this, *loop);
}

}  // namespace Sequences
