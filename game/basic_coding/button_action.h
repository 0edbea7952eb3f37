#pragma once
// A panel button standing for one piece. Pressing it hides the button and brings its piece
// out under the finger; the rest of the gesture (drag, end of drag) keeps coming to this
// hidden button and moves and drops the piece. The button shows itself again when its piece
// comes back (dropped away from every socket, evicted, or the board restarted).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "engine/render/ui/image.h"

namespace BasicCoding {

class Track;
class Socket;

class ButtonAction : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  // Shows the piece's picture; the button's own image shows the piece's backdrop.
  engine::Handle<engine::Image> image;
  engine::Handle<Track> _track;

  Track* track() const { return _track.get(); }
  void SetTrack(Track* track) { _track = track; }

  void Init(Track* track);
  // Shown: opaque and taking the pointer. Hidden: transparent and letting it through.
  void Show();
  void Hide();
  bool shown() const;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleDrop(Track* track, Socket* socket);

  engine::Connections connections_;
};

}  // namespace BasicCoding
