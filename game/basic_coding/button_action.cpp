/*
 * Lets a panel button carry its piece through a whole drag. Init ties the two together and copies
 * the pictures; a press then hides the button, activates the piece and starts moving it, and later
 * drag events are passed on to the piece. Hiding only changes the canvas group, so the object
 * stays active and keeps its subscriptions to the drop and restart events that show it again.
 */
#include "game/basic_coding/button_action.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/ui/canvas_group.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/track.h"

namespace BasicCoding {

void ButtonAction::Init(Track* track) {
  _track = track;
  if (!track) return;
  if (engine::Image* picture = image.get())
    if (auto* r = track->GetComponent<engine::SpriteRenderer>()) picture->sprite = r->sprite;
  if (engine::GameObject* backdrop = track->backGround.get())
    if (auto* r = backdrop->GetComponent<engine::SpriteRenderer>())
      if (auto* own = GetComponent<engine::Image>()) own->sprite = r->sprite;
}

void ButtonAction::OnEnable() {
  connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] { Show(); });
  connections_.Add(EventManager::Listen(&EventManager::trackDrop),
                   [this](Track* t, Socket* s) { HandleDrop(t, s); });
}

void ButtonAction::OnDisable() {
  connections_.Clear();
}

void ButtonAction::Show() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 1;
    group->blocksRaycasts = true;
  }
}

void ButtonAction::Hide() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 0;
    group->blocksRaycasts = false;
  }
}

// Without a canvas group the button cannot be hidden, so it counts as shown.
bool ButtonAction::shown() const {
  auto* group = GetComponent<engine::CanvasGroup>();
  return !group || group->blocksRaycasts;
}

void ButtonAction::OnPointerDown(engine::PointerEventData&) {
  Track* piece = _track.get();
  if (!piece) return;
  Hide();
  // BuildSockets leaves pieces inactive, so the piece is activated before listeners hear of the
  // pick and before it is dragged.
  piece->gameObject().SetActive(true);
  if (EventManager* hub = EventManager::current()) hub->RaiseTrackPick(piece, nullptr);
  piece->Drag();  // the piece shows up under the finger
}

void ButtonAction::OnDrag(engine::PointerEventData&) {
  if (Track* piece = _track.get()) piece->Drag();
}

void ButtonAction::OnEndDrag(engine::PointerEventData&) {
  if (Track* piece = _track.get()) piece->Drop();
}

void ButtonAction::HandleDrop(Track* track, Socket* socket) {
  // Every button hears every drop. The null test matters because a button without a piece would
  // otherwise match a null track.
  if (track != _track.get() || !track) return;
  if (!socket) Show();
}

}  // namespace BasicCoding
