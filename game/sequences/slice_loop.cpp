/*
 * Makes a loop behave as one piece while it is dragged: its body is hidden for the whole carry and
 * shown again on release, around the base class's own drag steps. Its size in an area comes from
 * the body's children, and only the header reports a piece carried over it.
 */
#include "game/sequences/slice_loop.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/loop_area.h"
#include "game/sequences/loop_header.h"

namespace Sequences {

namespace {
constexpr int kMaxExtraSlots = 100;
}

void SliceLoop::Start() {
  ShowCount();
}

void SliceLoop::ShowCount() {
  if (auto* label = loopCountText.get()) label->SetText(std::to_string(loops));
}

void SliceLoop::AddLoop() {
  // 4 becomes 5, and 5 would become 6, so it wraps to 1.
  loops = loops + 1 > 5 ? 1 : loops + 1;
  ShowCount();
  if (auto* audio = AudioManager::current.get()) audio->PlayClick();
}

int SliceLoop::BodyPieceCount() const {
  LoopArea* body = _loopArea.get();
  return body ? std::max(0, body->transform().childCount() - 1) : 0;
}

int SliceLoop::ExtraSlots() const {
  // An empty body still needs one slot, matching what SequenceArea::CheckCurrentSize reserves.
  return std::clamp(BodyPieceCount(), 1, kMaxExtraSlots);
}

void SliceLoop::OnBeginDrag(engine::PointerEventData& e) {
  if (discarded()) return;
  // Hidden pieces remain children, so BodyPieceCount and ExtraSlots stay right during the carry.
  if (auto* body = _loopArea.get()) body->gameObject().SetActive(false);
  SetTakesHits(false);
  Slice::OnBeginDrag(e);
}

void SliceLoop::OnDrag(engine::PointerEventData& e) {
  Slice::OnDrag(e);
  if (discarded()) return;
  // The base call sets an absolute position on each move, so this lift does not add up.
  transform().Translate({0, kFloatAbovePointer, 0});
}

void SliceLoop::OnEndDrag(engine::PointerEventData& e) {
  if (discarded()) return;
  if (auto* body = _loopArea.get()) body->gameObject().SetActive(true);
  Slice::OnEndDrag(e);
}

void SliceLoop::OnPointerEnter(engine::PointerEventData&) {}
void SliceLoop::OnPointerExit(engine::PointerEventData&) {}
void SliceLoop::OnPointerClick(engine::PointerEventData&) {}

void SliceLoop::HeaderPointerEnter(engine::PointerEventData& e) {
  Slice* dragged = Dragged(e);
  if (!dragged || dragged == this || discarded() || !inSequenceArea) return;
  if (auto* hub = EventManager::current())
    hub->RaiseOverlappingSlice(&dragged->gameObject(), &gameObject());
}

void LoopHeader::OnPointerEnter(engine::PointerEventData& e) {
  if (auto* loop = _sliceLoop.get()) loop->HeaderPointerEnter(e);
}

}  // namespace Sequences
