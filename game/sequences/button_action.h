#pragma once
// A palette button. Dragging it creates a new piece from its template and hands the running
// drag over to that piece, so the child carries the new piece in the same gesture; tapping it
// appends a new piece to the end of the main program area when there is room.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/pointer.h"
#include "game/sequences/event_manager.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class Slice;

class ButtonAction : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IPointerClickHandler {
 public:
  // The piece template this button creates (piece_templates.h).
  std::string _sliceAction;
  // The piece created by the current drag.
  engine::Handle<engine::GameObject> currentSlice;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  void SetNoInteractable();
  void SetInteractable();
  bool takesPointerHits() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Slice* CreatePiece();
  void ApplyHits();
  engine::Connections hub_;
  bool pressed_ = false;
  bool locked_ = false;
};

}  // namespace Sequences
