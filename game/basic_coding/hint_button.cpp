/*
 * Counts failed runs from the board's events and offers a bulb whose tap animates the next correct
 * move. OnEnable wires the events that change the count, the win flag and the bulb; ShowHint asks
 * NextMove for a button and a socket and hands both to a drag gesture. A picked piece, a win, a
 * new hint or the gesture's last callback withdraws the hand, each through HideHand.
 */
#include "game/basic_coding/hint_button.h"

#include "engine/core/world.h"
#include "game/basic_coding/button_action.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/ui/hand_gestures.h"

namespace BasicCoding {

void HintButton::OnEnable() {
  ShowBulb(false);
  connections_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] {
    wrongTracks_ = 0;
    won_ = false;
    ShowBulb(false);
  });
  connections_.Add(EventManager::Listen(&EventManager::GoalReach), [this] {
    won_ = true;
    ShowBulb(false);
    HideHand();
  });
  // The again button after a win raises the same restart: only a wrong track counts.
  connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] {
    // The flag absorbs one restart: a win followed by again leaves the count as it was, and the
    // next restart counts as wrong.
    if (won_) {
      won_ = false;
      return;
    }
    if (++wrongTracks_ >= kWrongTracksBeforeHint) ShowBulb(true);
  });
  connections_.Add(EventManager::Listen(&EventManager::trackPick),
                   [this](Track*, Socket*) { HideHand(); });
}

void HintButton::OnDisable() {
  connections_.Clear();
  animation_.Kill();
}

void HintButton::ShowBulb(bool shown) {
  if (engine::GameObject* b = bulb.get()) b->SetActive(shown);
}

void HintButton::HideHand() {
  // Killing the gesture first keeps it from moving the hand after it is hidden and its scale
  // reset.
  animation_.Kill();
  if (engine::GameObject* h = hand.get()) {
    h->SetActive(false);
    h->transform().SetLocalScale({1, 1, 1});
  }
}

// On false the outputs may hold a socket without a button, or be untouched, so callers must test
// the result first.
bool HintButton::NextMove(ButtonAction*& button, Socket*& socket) const {
  GameManager* game = GameManager::current();
  if (!game) return false;
  socket = nullptr;
  for (const auto& s : game->_sockets)
    if (Socket* candidate = s.get(); candidate && !candidate->Setted) {
      socket = candidate;
      break;
    }
  if (!socket) return false;
  button = nullptr;
  for (ButtonAction* b : engine::World::Current().FindObjectsOfType<ButtonAction>()) {
    Track* piece = b->track();
    if (b->shown() && piece && piece->_TrackType == socket->CorrectTrackType()) {
      button = b;
      return true;
    }
  }
  return false;
}

void HintButton::ShowHint() {
  if (auto* audio = AudioManager::current.get()) audio->PlayClick();
  ButtonAction* button = nullptr;
  Socket* socket = nullptr;
  engine::GameObject* h = hand.get();
  if (!h || !NextMove(button, socket)) return;
  HideHand();
  // The callbacks may run later, when the board's objects are gone, so they hold handles and test
  // them instead of keeping raw pointers.
  const engine::Handle<engine::GameObject> handHandle = h;
  const engine::Handle<engine::GameObject> from = &button->gameObject();
  const engine::Handle<HintButton> self = this;
  engine::Vector3 to = socket->transform().position();
  to.z = h->transform().position().z;
  animation_ = HandGestures::Drag(
      h->transform(), to,
      [handHandle, from] {
        if (!handHandle || !from) return;
        handHandle->SetActive(true);
        handHandle->transform().SetPosition(HandGestures::CentreOf(*from));
      },
      [self] {
        if (self) self->HideHand();
      });
}

}  // namespace BasicCoding
