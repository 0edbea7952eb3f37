/*
 * Turns palette gestures into new pieces. A drag creates a piece and passes the rest of the
 * gesture on to it; a tap creates one and drops it straight into the main area. Two flags decide
 * whether the button takes pointer hits, one for a drag under way and one for the time from GO to
 * the next LoadLevel, and both must be clear.
 */
#include "game/sequences/button_action.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/ui/canvas_group.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice.h"

namespace Sequences {

void ButtonAction::Awake() {
  if (!GetComponent<engine::CanvasGroup>()) gameObject().AddComponent<engine::CanvasGroup>();
}

void ButtonAction::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::GO), [this] { SetNoInteractable(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { SetInteractable(); });
}

void ButtonAction::OnDisable() {
  hub_.Clear();
}

// Recomputed from both flags, so releasing the pointer after GO does not unlock the button.
void ButtonAction::ApplyHits() {
  if (auto* group = GetComponent<engine::CanvasGroup>())
    group->blocksRaycasts = !pressed_ && !locked_;
}

bool ButtonAction::takesPointerHits() const {
  auto* group = GetComponent<engine::CanvasGroup>();
  return !group || group->blocksRaycasts;
}

void ButtonAction::SetNoInteractable() {
  locked_ = true;
  ApplyHits();
}

void ButtonAction::SetInteractable() {
  locked_ = false;
  ApplyHits();
}

// The piece goes under the main canvas, or under the button itself when there is none, unrotated
// and at the button's position.
Slice* ButtonAction::CreatePiece() {
  GameManager* manager = GameManager::current();
  engine::GameObject* canvas = manager ? manager->mainCanvas.get() : nullptr;
  engine::GameObject* piece =
      InstantiatePiece(_sliceAction, canvas ? &canvas->transform() : &transform());
  if (!piece) return nullptr;
  piece->transform().SetPosition(transform().position());
  piece->transform().SetRotation(0);
  return piece->GetComponent<Slice>();
}

void ButtonAction::OnPointerDown(engine::PointerEventData&) {
  if (auto* audio = AudioManager::current.get()) audio->PlayCogerPieza();
}

void ButtonAction::OnPointerUp(engine::PointerEventData&) {
  pressed_ = false;
  ApplyHits();
}

void ButtonAction::OnBeginDrag(engine::PointerEventData& e) {
  pressed_ = true;
  ApplyHits();
  Slice* piece = CreatePiece();
  if (!piece) return;
  currentSlice = &piece->gameObject();
  // The event is redirected along with the input system, so the piece's own OnBeginDrag already
  // sees itself as the dragged object.
  engine::World::Current().System<engine::InputSystem>().HandOverDrag(&piece->gameObject());
  e.pointerDrag = &piece->gameObject();
  e.dragging = true;
  piece->OnBeginDrag(e);
}

void ButtonAction::OnPointerClick(engine::PointerEventData& e) {
  GameManager* manager = GameManager::current();
  SequenceArea* main = manager ? manager->MainArea() : nullptr;
  if (!main) return;
  const bool loop = IsLoopTemplate(_sliceAction);
  // A loop needs one more free place than other pieces: with MaxSize 10 it is accepted up to size
  // 8, the others up to size 9.
  if (main->CheckCurrentSize() >= main->MaxSize - (loop ? 1 : 0)) return;
  Slice* piece = CreatePiece();
  if (!piece) return;
  piece->inSequenceArea = true;
  piece->OnEndDrag(e);
  main->DropPiece(piece);
}

}  // namespace Sequences
