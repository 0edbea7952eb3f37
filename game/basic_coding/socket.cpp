/*
 * Keeps one socket's occupant in step with the board's events: a drop fills it, a pick or a
 * restart empties it. Drops and picks reach every listening socket, so those handlers first
 * compare the socket argument with this one. The event handlers change _track and Setted together,
 * so Setted tells whether the socket is taken.
 */
#include "game/basic_coding/socket.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/track.h"

namespace BasicCoding {

void Socket::Init(TrackType correctTrackType, int id) {
  _correctTrackType = correctTrackType;
  _socketID = id;
}

void Socket::OnEnable() {
  connections_.Add(EventManager::Listen(&EventManager::trackDrop),
                   [this](Track* t, Socket* s) { TrackDropped(t, s); });
  connections_.Add(EventManager::Listen(&EventManager::trackPick),
                   [this](Track* t, Socket* s) { HandlePick(t, s); });
  connections_.Add(EventManager::Listen(&EventManager::AllTrackSetted), [this] { Hide(); });
  connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] { HandleRestart(); });
}

// OnEnable adds all four connections again, so leaving them here would make each event run its
// handler twice after a switch off and on.
void Socket::OnDisable() {
  connections_.Clear();
}

void Socket::Show() {
  SetMarkerShown(true);
}

void Socket::Hide() {
  SetMarkerShown(false);
}

// Only the renderer is switched; the socket itself stays active, keeps listening and can still
// take a piece.
void Socket::SetMarkerShown(bool shown) {
  if (auto* marker = GetComponent<engine::SpriteRenderer>()) marker->SetEnabled(shown);
}

void Socket::TrackDropped(Track* track, Socket* socket) {
  if (socket != this) return;
  if (Setted) {
    // The piece sitting here goes back to its button first; the new piece finishes its own
    // reaction (moving onto this socket) after this whole raise.
    Track* evicted = _track.get();
    // A piece dropped again on its own socket evicts nothing. The nested raise carries a null
    // socket, so TrackDropped returns at its first check and this socket's state is not touched by
    // it.
    if (evicted && evicted != track)
      if (EventManager* hub = EventManager::current()) hub->RaiseTrackDrop(evicted, nullptr);
  }
  _track = track;
  Setted = true;
  // Comes after both fields are set, so a check that reads this socket sees the new piece.
  if (GameManager* game = GameManager::current()) game->CheckEndGame();
}

void Socket::HandlePick(Track*, Socket* socket) {
  if (socket != this) return;
  _track.reset();
  Setted = false;
  Show();
}

void Socket::HandleRestart() {
  Show();
  Setted = false;
  _track.reset();
}

void Socket::Focus() {
  engine::SpriteRenderer* r = background.get();
  if (!r) return;
  engine::tween::To<float>([r] { return r->materialAlpha; }, [r](float a) { r->materialAlpha = a; },
                           0.8f, 0.8f, r->ref())
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void Socket::KillTween() {
  if (engine::SpriteRenderer* r = background.get()) engine::tween::Kill(*r);
}

}  // namespace BasicCoding
