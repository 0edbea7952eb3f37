#pragma once
// One place of the path. It expects one kind of piece and holds at most one; its own sprite
// is the empty-socket marker, shown while it waits for a piece and hidden once the figure
// runs. A piece dropped on an occupied socket sends the old one back to its button.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_handle.h"
#include "game/basic_coding/track_type.h"

namespace engine {
class SpriteRenderer;
}

namespace BasicCoding {

class Track;

class Socket : public engine::Component {
 public:
  // A highlight drawn with the socket (pulsed by Focus).
  engine::Handle<engine::SpriteRenderer> background;
  engine::Handle<Track> _track;
  TrackType _correctTrackType = TrackType::horizontal;
  int _socketID = 0;
  bool Setted = false;

  Track* track() const { return _track.get(); }
  void SetTrack(Track* track) { _track = track; }
  TrackType CorrectTrackType() const { return _correctTrackType; }
  void SetCorrectTrackType(TrackType type) { _correctTrackType = type; }

  void Init(TrackType correctTrackType, int id);
  void Show();
  void Hide();
  // Called by the socket's own reaction to trackDrop; public so the reaction can be read
  // next to the piece's.
  void TrackDropped(Track* track, Socket* socket);
  // A pulsing highlight (the highlight's opacity to 0.8 and back over 0.8 s, endlessly),
  // for scene animations; nothing in the game itself calls these two.
  void Focus();
  void KillTween();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandlePick(Track* track, Socket* socket);
  void HandleRestart();
  void SetMarkerShown(bool shown);

  engine::Connections connections_;
};

}  // namespace BasicCoding
