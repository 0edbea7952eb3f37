#pragma once
// A track piece. It lives in one of three places: in its panel button (the piece inactive),
// loose on the board (active, no socket, its backdrop shown: while carried, or where a tap
// without a drag left it), or in a socket (active, backdrop hidden). While the figure runs
// the whole board is frozen: every drag, drop and pick is ignored.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "game/basic_coding/track_type.h"

namespace engine {
class SpriteRenderer;
}

namespace BasicCoding {

class Socket;

inline constexpr const char* kCarriedSortingLayer = "Interactable";
inline constexpr const char* kPlacedSortingLayer = "Default";

class Track : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
 public:
  using TrackType = BasicCoding::TrackType;

  TrackType _TrackType = TrackType::horizontal;
  // Drawn under the piece while it is carried or loose.
  engine::Handle<engine::GameObject> backGround;
  engine::Handle<Socket> _socket;
  bool sequenceRunning = false;

  // Follows the pointer (through the main camera), in the plane z = 0.
  void Drag();
  // Lands in the last active socket in reach, or goes back to its button.
  void Drop();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandlePick(Track* track, Socket* socket);
  void HandleDrop(Track* track, Socket* socket);
  void HandleRestart();
  void SetSortingLayer(const char* layer);
  engine::SpriteRenderer* Renderer() const;
  engine::SpriteRenderer* BackdropRenderer() const;

  engine::Connections connections_;
};

}  // namespace BasicCoding
