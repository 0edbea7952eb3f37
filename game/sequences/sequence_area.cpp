#include "game/sequences/sequence_area.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/layout_rebuilder.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/game_manager.h"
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

void LiftPieceOut(engine::Transform& area, int index, engine::GameObject* slot) {
  GameManager* manager = GameManager::current();
  engine::GameObject* canvas = manager ? manager->mainCanvas.get() : nullptr;
  area.GetChild(index)->SetParent(canvas ? &canvas->transform() : nullptr);
  ShowSlotAt(slot, index);
}

namespace {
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
    return;
  }
  if (!Fits(*piece)) {
    piece->Discard();
    return;
  }
  engine::GameObject* slot = _empySlice.get();
  const int index = slot ? slot->transform().GetSiblingIndex() : transform().childCount();
  piece->transform().SetParent(&transform());
  piece->transform().SetSiblingIndex(index);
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
  dragged->inSequenceArea = false;
  MoveSlotToEnd(_empySlice.get());
  Init();
  RefreshLayout();
}

void SequenceArea::SliceOverlapping(engine::GameObject* dragged, engine::GameObject* hovered) {
  if (!dragged || !hovered || hovered->parent() != &gameObject()) return;
  Slice* piece = dragged->GetComponent<Slice>();
  if (!piece || !Fits(*piece)) return;
  ShowSlotAt(_empySlice.get(), hovered->transform().GetSiblingIndex());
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
  if (CheckCurrentSize() < MaxSize) ShowSlot(_empySlice.get(), true);
  RefreshLayout();
}

void SequenceArea::ActionClick(engine::GameObject* piece, engine::GameObject* area) {
  if (!IsSelf(area) || !piece) return;
  if (Slice* slice = piece->GetComponent<Slice>()) slice->Discard();
  MoveSlotToEnd(_empySlice.get());
  Init();
  if (auto* hub = EventManager::current()) hub->RaiseSliceDropped(piece);
}

void SequenceArea::RefreshLayout() {
  RefreshLayoutAtEndOfFrame(*this, gameObject());
}

}  // namespace Sequences
