/*
 * Treats the placeholder slot's sibling index as the insertion point for a carried piece: hovering
 * moves the slot, a drop reads its index, and the slot then goes back to the end. Pointer
 * callbacks and hub events both lead into these steps, and capacity is tested before a carried
 * piece is taken in. Piece counts come straight from the children, so a piece must have left the
 * area before Init runs; Slice::Discard ensures that by changing the parent at once. Layout
 * rebuilds wait for the end of the frame.
 */
#include "game/sequences/sequence_area.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/layout_rebuilder.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/loop_header.h"
#include "game/sequences/slice.h"
#include "game/sequences/slice_function.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

void ShowSlot(engine::GameObject* slot, bool shown) {
  if (slot) slot->SetActive(shown);
}

void MoveSlotToEnd(engine::GameObject* slot) {
  if (slot) slot->transform().SetAsLastSibling();
}

void ShowSlotAt(engine::GameObject* slot, int index) {
  if (!slot) return;
  slot->transform().SetSiblingIndex(index);
  slot->SetActive(true);
}

namespace {
bool IsPiece(const engine::GameObject& o) {
  return o.activeSelf() && o.GetComponent<Slice>();
}
// Without a rect transform the object counts as a zero-width box, so its left edge and its middle
// coincide.
engine::Rect RectOf(engine::GameObject& o) {
  if (const engine::RectTransform* rt = o.rectTransform()) return rt->WorldRect();
  const engine::Vector3 p = o.transform().position();
  return {p.x, p.y, 0, 0};
}
}  // namespace

bool FollowCarriedPiece(engine::Transform& area, engine::GameObject* slot, float x, bool mayShow) {
  if (!slot || slot->parent() != &area.gameObject()) return false;
  // The pieces are compared where they stand without the slot: the ones laid out after a
  // shown slot stand one slot further right, and reading them there would keep a slot that
  // opened before a piece stuck there under a finger that has moved on to its right half.
  const bool shown = slot->activeSelf();
  const float slotLeft = RectOf(*slot).x;
  bool afterSlot = false;
  // Negative means not measured yet, since 0 is a valid shift. With pieces 1 wide at 0 and 1 and
  // the slot open between them, the second piece stands at 2: the shift is 1, and its middle is
  // compared as 2.5 - 1 = 1.5.
  float shift = -1;
  int target = 0;  // counted as if the slot were not there, which is what SetSiblingIndex expects
  int position = 0;
  bool intoLoop = false;
  for (int i = 0; i < area.childCount(); ++i) {
    engine::GameObject& child = area.GetChild(i)->gameObject();
    if (&child == slot) {
      afterSlot = shown;
      continue;
    }
    // Hidden children count here too, because target has to be a real sibling index; only the slot
    // itself is left out.
    ++position;
    if (!IsPiece(child)) continue;
    const engine::Rect r = RectOf(child);
    if (afterSlot && shift < 0) shift = r.x > slotLeft ? r.x - slotLeft : 0;
    const float back = afterSlot ? shift : 0;
    // A loop is as wide as its body: only the left half of its header means "before it".
    // Past that, over the loop, the finger is on its way into the body, and a slot opening
    // in this area would move the body from under it.
    LoopHeader* header =
        child.GetComponent<SliceLoop>() ? child.GetComponentInChildren<LoopHeader>() : nullptr;
    const engine::Rect part = header ? RectOf(header->gameObject()) : r;
    const float middle = part.x + part.width / 2 - back;
    if (middle >= x) break;  // a finger on the very middle still means "before"
    if (header && x < r.x + r.width - back) intoLoop = true;
    target = position;
  }
  if (intoLoop) {
    if (!shown) return false;
    slot->SetActive(false);
    return true;
  }
  bool changed = false;
  if (!shown) {
    // A hidden slot that may not open keeps its index as well, so the caller has no layout to
    // rebuild.
    if (!mayShow) return false;
    slot->SetActive(true);
    changed = true;
  }
  if (slot->transform().GetSiblingIndex() != target) {
    slot->transform().SetSiblingIndex(target);
    changed = true;
  }
  return changed;
}

void LiftPieceOut(engine::Transform& area, int index, engine::GameObject* slot) {
  GameManager* manager = GameManager::current();
  engine::GameObject* canvas = manager ? manager->mainCanvas.get() : nullptr;
  // The piece must leave first so that its index is free: in [A, B, C, slot], lifting B gives [A,
  // C, slot], and index 1 then yields [A, slot, C].
  area.GetChild(index)->SetParent(canvas ? &canvas->transform() : nullptr);
  ShowSlotAt(slot, index);
}

namespace {
// Holds a handle rather than a reference because the node may be destroyed before the frame ends.
engine::Routine RebuildAtEndOfFrame(engine::Handle<engine::GameObject> node) {
  co_await engine::EndOfFrame{};
  if (engine::GameObject* o = node.get())
    if (auto* rt = o->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}
}  // namespace

void RefreshLayoutAtEndOfFrame(engine::Component& owner, engine::GameObject& node) {
  if (!owner.isActiveAndEnabled()) return;
  owner.StartCoroutine(RebuildAtEndOfFrame(engine::Handle<engine::GameObject>(&node)));
}

void SequenceArea::OnEnable() {
  // The hub's events reach every listening area, so the handlers for a particular area compare the
  // object they receive with this one. OnDisable drops the connections; otherwise enabling the
  // area again would run each handler twice.
  hub_.Add(EventManager::Listen(&EventManager::overlappingSlice),
           [this](engine::GameObject* d, engine::GameObject* h) { SliceOverlapping(d, h); });
  hub_.Add(EventManager::Listen(&EventManager::removingAction),
           [this](engine::GameObject* a, int i) { RemovingAction(a, i); });
  hub_.Add(EventManager::Listen(&EventManager::ActionClick),
           [this](engine::GameObject* p, engine::GameObject* a) { ActionClick(p, a); });
  hub_.Add(EventManager::Listen(&EventManager::EntryLoopArea),
           [this](engine::GameObject* a) { PointerEnterLoopArea(a); });
  hub_.Add(EventManager::Listen(&EventManager::ExitLoopArea),
           [this](engine::GameObject* a) { PointerExitLoopArea(a); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { Init(); });
}

void SequenceArea::OnDisable() {
  hub_.Clear();
}

bool SequenceArea::HasPieces() const {
  // The slot is always counted as one child, hence more than 1. Hidden children count too, and a
  // loop is one child whatever its body holds.
  return transform().childCount() > 1;
}

void SequenceArea::SetGoInteractable(bool interactable) const {
  GameManager* manager = GameManager::current();
  if (!manager) return;
  if (auto* go = manager->_btn_GO.get()) go->SetInteractable(interactable);
  if (auto* arrow = manager->_btn_GO_Arrow.get()) arrow->SetInteractable(interactable);
}

void SequenceArea::Init() {
  ShowSlot(_empySlice.get(), !HasPieces());
  if (MainSequenceArea) SetGoInteractable(HasPieces());
}

// For "R 3{U J} 2{}" this gives 6: five pieces, plus one slot reserved for the empty loop.
int SequenceArea::CheckCurrentSize() const {
  int occupied = 0;
  for (Slice* piece : gameObject().GetComponentsInChildren<Slice>()) {
    if (piece->discarded()) continue;
    ++occupied;
    if (auto* loop = dynamic_cast<SliceLoop*>(piece); loop && loop->BodyPieceCount() == 0)
      ++occupied;  // the slot its first piece will take
  }
  return occupied;
}

bool SequenceArea::Fits(const Slice& piece) const {
  // Same as size + 1 + ExtraSlots() <= MaxSize. With MaxSize 10, a loop carrying three pieces fits
  // while at most 6 slots are taken. The piece must not be under the area already, or it would be
  // counted twice.
  return CheckCurrentSize() < MaxSize - piece.ExtraSlots();
}

void SequenceArea::OnDrop(engine::PointerEventData& e) {
  DropPiece(Slice::Dragged(e));
}

void SequenceArea::DropPiece(Slice* piece) {
  if (!piece) return;
  // The function body cannot call itself, neither by a call nor by a loop holding one (a
  // carried loop's body is hidden, hence the inactive pieces too).
  if (!MainSequenceArea && piece->gameObject().GetComponentInChildren<SliceFunction>(true)) {
    piece->Discard();
    ForgetCarried();
    return;
  }
  if (!Fits(*piece)) {
    piece->Discard();
    ForgetCarried();
    return;
  }
  engine::GameObject* slot = _empySlice.get();
  // Read before the piece joins, while the slot still marks the place. From [A, slot, B], the
  // piece takes index 1 to give [A, piece, slot, B], and moving the slot to the end leaves [A,
  // piece, B, slot].
  const int index = slot ? slot->transform().GetSiblingIndex() : transform().childCount();
  piece->transform().SetParent(&transform());
  piece->transform().SetSiblingIndex(index);
  // Slice::OnEndDrag discards a piece without this mark, and a piece made by a palette tap has not
  // been through OnPointerEnter to get it.
  piece->inSequenceArea = true;
  ShowSlot(slot, false);
  MoveSlotToEnd(slot);
  if (MainSequenceArea) SetGoInteractable(true);
  RefreshLayout();
  if (auto* hub = EventManager::current()) hub->RaiseSliceDropped(&piece->gameObject());
  if (auto* audio = AudioManager::current.get()) audio->PlayDejarPieza();
}

void SequenceArea::OnPointerEnter(engine::PointerEventData& e) {
  Slice* dragged = Slice::Dragged(e);
  if (!dragged || dragged->inLoopArea || !Fits(*dragged)) return;
  dragged->inSequenceArea = true;
  ShowSlot(_empySlice.get(), true);
}

void SequenceArea::OnPointerExit(engine::PointerEventData& e) {
  Slice* dragged = Slice::Dragged(e);
  if (!dragged) return;
  // With the mark cleared, letting go outside discards the piece. Slice::HearMissedLeaves also
  // calls this handler when a fast drag has already left the area.
  dragged->inSequenceArea = false;
  ForgetCarried();
}

void SequenceArea::ForgetCarried() {
  MoveSlotToEnd(_empySlice.get());
  // Init also updates GO, which matters when the piece that left was the main area's last one.
  Init();
  RefreshLayout();
}

void SequenceArea::SliceOverlapping(engine::GameObject* dragged, engine::GameObject* hovered) {
  // A piece inside a loop body has that body as its parent, so this area ignores it.
  if (!dragged || !hovered || hovered->parent() != &gameObject()) return;
  Slice* piece = dragged->GetComponent<Slice>();
  if (!piece || !Fits(*piece)) return;
  ShowSlot(_empySlice.get(), true);
  CarriedOver(*piece);
}

void SequenceArea::CarriedOver(const Slice& piece) {
  // Fits only decides whether a hidden slot may open; a slot already shown still moves or hides in
  // a full area.
  if (FollowCarriedPiece(transform(), _empySlice.get(), piece.transform().position().x,
                         Fits(piece)))
    RefreshLayout();
}

void SequenceArea::RemovingAction(engine::GameObject* area, int index) {
  if (!IsSelf(area) || index < 0 || index >= transform().childCount()) return;
  LiftPieceOut(transform(), index, _empySlice.get());
}

void SequenceArea::PointerEnterLoopArea(engine::GameObject* area) {
  if (!IsSelf(area)) return;
  MoveSlotToEnd(_empySlice.get());
  ShowSlot(_empySlice.get(), false);
  RefreshLayout();
}

void SequenceArea::PointerExitLoopArea(engine::GameObject* area) {
  if (!IsSelf(area)) return;
  // The event names no piece, so this asks for just one free slot instead of calling Fits.
  if (CheckCurrentSize() < MaxSize) ShowSlot(_empySlice.get(), true);
  RefreshLayout();
}

void SequenceArea::ActionClick(engine::GameObject* piece, engine::GameObject* area) {
  if (!IsSelf(area) || !piece) return;
  // Discard comes before Init so the piece is no longer counted; the object lives until the end of
  // the frame, so it can still be passed to the event below.
  if (Slice* slice = piece->GetComponent<Slice>()) slice->Discard();
  MoveSlotToEnd(_empySlice.get());
  Init();
  if (auto* hub = EventManager::current()) hub->RaiseSliceDropped(piece);
}

void SequenceArea::RefreshLayout() {
  RefreshLayoutAtEndOfFrame(*this, gameObject());
}

}  // namespace Sequences
