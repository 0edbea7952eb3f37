/*
 * Carries a piece between its button, the board and a socket. A press raises trackPick, dragging
 * moves the piece, and a release looks for a socket and raises trackDrop. Backdrop, sorting layer
 * and _socket change only in the event handlers, while the sockets update their own side from the
 * same events. Picks and drops are heard by every enabled piece, so those handlers first compare
 * the track argument with this one. RunSequence sets sequenceRunning, and a restart clears it.
 */
#include "game/basic_coding/track.h"

#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/socket_reach.h"
#include "game/core/audio/audio_manager.h"

namespace BasicCoding {

using engine::Vector2;
using engine::Vector3;

void Track::OnEnable() {
  connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] { HandleRestart(); });
  connections_.Add(EventManager::Listen(&EventManager::RunSequence),
                   [this] { sequenceRunning = true; });
  connections_.Add(EventManager::Listen(&EventManager::trackDrop),
                   [this](Track* t, Socket* s) { HandleDrop(t, s); });
  connections_.Add(EventManager::Listen(&EventManager::trackPick),
                   [this](Track* t, Socket* s) { HandlePick(t, s); });
}

// A disabled piece hears no events at all, so whatever it needs for its next use must be in order
// before it is switched off.
void Track::OnDisable() {
  connections_.Clear();
}

void Track::Drag() {
  if (sequenceRunning) return;
  auto& input = engine::World::Current().System<engine::InputSystem>();
  const Vector2 screen = input.pointerPosition();
  Vector3 world;
  if (engine::Camera* camera = engine::Camera::main())
    world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  else
    world = input.ScreenToWorld(screen);
  transform().SetPosition({world.x, world.y, 0});
  engine::log::Info("DRAG !!!!!!!!!!");
}

void Track::Drop() {
  if (sequenceRunning) return;
  // Every active socket: the nearest one in reach wins.
  const std::vector<Socket*> sockets = engine::World::Current().FindObjectsOfType<Socket>();
  // Filled in the same order as sockets, so the index that SocketForDrop returns is valid for both
  // lists.
  std::vector<Vector2> positions;
  positions.reserve(sockets.size());
  for (Socket* s : sockets) {
    const Vector3 p = s->transform().position();
    positions.push_back({p.x, p.y});
  }
  const Vector3 here = transform().position();
  const auto landing = SocketForDrop({here.x, here.y}, positions);
  Socket* candidate = landing ? sockets[*landing] : nullptr;
  // A null candidate is raised too: HandleDrop takes it as the way back to the button, and no
  // socket reacts to it.
  if (EventManager* hub = EventManager::current()) hub->RaiseTrackDrop(this, candidate);
  engine::log::Info("DROP !!!!!!!!!!");
}

void Track::OnPointerDown(engine::PointerEventData&) {
  if (sequenceRunning) return;
  // The socket travels with the event so that it can empty itself; HandlePick clears only the
  // piece's side. For a loose piece the argument is null and no socket reacts.
  if (EventManager* hub = EventManager::current()) hub->RaiseTrackPick(this, _socket.get());
}

void Track::OnDrag(engine::PointerEventData&) {
  if (!sequenceRunning) Drag();
}

void Track::OnPointerUp(engine::PointerEventData& e) {
  // A completed press and release on the piece: the release must still be over it (a
  // carried piece follows the finger, so it is).
  auto* collider = GetComponent<engine::Collider2D>();
  // Without a collider the test is skipped and the piece is dropped. When the release misses the
  // piece, no drop is raised and it stays loose where it is.
  if (collider && !collider->OverlapPoint({e.worldPosition.x, e.worldPosition.y})) return;
  Drop();
}

void Track::HandlePick(Track* track, Socket*) {
  if (track != this) return;
  if (AudioManager* audio = AudioManager::current.get()) audio->PlayCogerPieza();
  if (engine::GameObject* backdrop = backGround.get()) backdrop->SetActive(true);
  SetSortingLayer(kCarriedSortingLayer);
  _socket.reset();
}

void Track::HandleDrop(Track* track, Socket* socket) {
  if (track != this) return;
  if (AudioManager* audio = AudioManager::current.get()) audio->PlayDejarPieza();
  if (!socket) {
    gameObject().SetActive(false);  // back into its button
    return;
  }
  if (engine::GameObject* backdrop = backGround.get()) backdrop->SetActive(false);
  SetSortingLayer(kPlacedSortingLayer);
  const Vector3 target = socket->transform().position();
  // Only x and y snap to the socket; z stays the piece's own. A piece let go at (2.3, 1.1, 0) over
  // a socket at (2, 1) ends at (2, 1, 0).
  transform().SetPosition({target.x, target.y, transform().position().z});
  _socket = socket;
}

// This event names no piece, so every enabled one goes back to its button. Deactivation comes
// last, once the fields are ready for the next pick; a sequenceRunning left true would keep the
// piece frozen when it is taken out again.
void Track::HandleRestart() {
  if (engine::GameObject* backdrop = backGround.get()) backdrop->SetActive(true);
  _socket.reset();
  sequenceRunning = false;
  gameObject().SetActive(false);
}

void Track::SetSortingLayer(const char* layer) {
  if (engine::SpriteRenderer* r = Renderer()) r->sortingLayerName = layer;
  // The string_view makes this compare the text; two const char pointers would compare addresses.
  // The backdrop keeps the layer it had.
  if (std::string_view(layer) == kPlacedSortingLayer) return;  // the backdrop is hidden in a socket
  if (engine::SpriteRenderer* r = BackdropRenderer()) r->sortingLayerName = layer;
}

engine::SpriteRenderer* Track::Renderer() const {
  return GetComponent<engine::SpriteRenderer>();
}

// Null both when there is no backdrop and when the backdrop has no sprite renderer, so callers
// need a single check.
engine::SpriteRenderer* Track::BackdropRenderer() const {
  engine::GameObject* backdrop = backGround.get();
  return backdrop ? backdrop->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace BasicCoding
