#include "game/sequences/slice.h"

#include "engine/core/game_object.h"
#include "engine/render/ui/canvas_group.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/loop_area.h"
#include "game/sequences/piece_pulse.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

void Slice::Awake() {
  if (auto* rt = gameObject().rectTransform()) _initDeltaSize = rt->sizeDelta;
  Group();
}

void Slice::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { Restart(); });
  hub_.Add(EventManager::Listen(&EventManager::GO), [this] { SetNoInteractable(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetInteractable(); });
}

void Slice::OnDisable() {
  hub_.Clear();
}

engine::CanvasGroup* Slice::Group() {
  auto* group = GetComponent<engine::CanvasGroup>();
  return group ? group : gameObject().AddComponent<engine::CanvasGroup>();
}

void Slice::SetTakesHits(bool takes) {
  Group()->blocksRaycasts = takes;
}

bool Slice::takesPointerHits() const {
  auto* group = GetComponent<engine::CanvasGroup>();
  return !group || group->blocksRaycasts;
}

engine::GameObject* Slice::holder() const {
  return gameObject().parent();
}

Slice* Slice::Dragged(const engine::PointerEventData& e) {
  // pointerDrag names the drag target from the press on; only a started drag carries it.
  engine::GameObject* dragged = e.dragging ? e.pointerDrag.get() : nullptr;
  if (!dragged) return nullptr;
  Slice* slice = dragged->GetComponent<Slice>();
  return slice && !slice->discarded() ? slice : nullptr;
}

void Slice::Execute() {
  if (auto* audio = AudioManager::current.get()) audio->PlayExecuteAction();
  PulsePiece(transform(), kIdlePulseSeconds, [] {
    if (auto* hub = EventManager::current()) hub->RaiseNextAction();
  });
}

void Slice::OnPointerDown(engine::PointerEventData&) {
  if (auto* audio = AudioManager::current.get()) audio->PlayCogerPieza();
}

void Slice::OnBeginDrag(engine::PointerEventData& e) {
  if (discarded_) return;
  carried_ = true;
  SetTakesHits(false);
  if (auto* rt = gameObject().rectTransform()) rt->sizeDelta = _initDeltaSize;
  if (!inSequenceArea) return;
  engine::GameObject* area = holder();
  if (!area) return;
  if (auto* hub = EventManager::current())
    hub->RaiseRemovingAction(area, transform().GetSiblingIndex());
  HearMissedLeaves(e, area);
}

namespace {
bool IsUnder(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (const engine::GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}
}  // namespace

// A quick flick leaves the area in the very move that starts the drag: the area heard that
// leave while nothing was carried yet. Every area the pointer is no longer over hears it now,
// with the piece, so the piece is no longer marked as in an area and the gap closes.
void Slice::HearMissedLeaves(engine::PointerEventData& e, engine::GameObject* area) {
  const engine::GameObject* under = e.hovered.get();
  for (engine::GameObject* o = area; o && !IsUnder(under, o); o = o->parent()) {
    if (auto* body = o->GetComponent<LoopArea>()) body->OnPointerExit(e);
    if (auto* sequence = o->GetComponent<SequenceArea>()) sequence->OnPointerExit(e);
  }
}

void Slice::OnDrag(engine::PointerEventData& e) {
  if (discarded_) return;
  transform().SetPosition({e.worldPosition.x, e.worldPosition.y, 0});
  // The innermost area under the finger keeps its slot where the piece would go.
  if (!inSequenceArea) return;
  for (engine::GameObject* o = e.hovered.get(); o; o = o->parent()) {
    if (auto* body = o->GetComponent<LoopArea>()) return body->CarriedOver(*this);
    if (auto* sequence = o->GetComponent<SequenceArea>()) return sequence->CarriedOver(*this);
  }
}

void Slice::OnEndDrag(engine::PointerEventData&) {
  if (discarded_) return;
  carried_ = false;
  SetTakesHits(!locked_);
  if (!inSequenceArea) Discard();
}

void Slice::OnPointerEnter(engine::PointerEventData& e) {
  Slice* dragged = Dragged(e);
  if (!dragged || dragged == this || discarded_) return;
  const bool inLoopBody = holder() && holder()->GetComponent<LoopArea>();
  if (dynamic_cast<SliceLoop*>(dragged) && inLoopBody) return;  // no loop inside a loop
  if (!inSequenceArea) return;
  if (auto* hub = EventManager::current())
    hub->RaiseOverlappingSlice(&dragged->gameObject(), &gameObject());
}

void Slice::OnPointerClick(engine::PointerEventData&) {
  if (discarded_) return;
  if (auto* hub = EventManager::current()) hub->RaiseActionClick(&gameObject(), holder());
}

void Slice::SetNoInteractable() {
  locked_ = true;
  SetTakesHits(false);
}

void Slice::SetInteractable() {
  locked_ = false;
  SetTakesHits(!carried_);
}

void Slice::Restart() {
  Discard();
}

void Slice::Discard() {
  if (discarded_) return;
  discarded_ = true;
  inSequenceArea = false;
  engine::GameObject& self = gameObject();
  // Out of the area now, so the area's count and layout no longer see it this frame.
  GameManager* manager = GameManager::current();
  engine::GameObject* canvas = manager ? manager->mainCanvas.get() : nullptr;
  self.transform().SetParent(canvas ? &canvas->transform() : nullptr);
  self.SetActive(false);
  engine::GameObject::Destroy(&self);
}

}  // namespace Sequences
