#pragma once
// The base of every program piece (action, loop, function call). A piece is an interface
// object the child drags, drops and taps; the areas decide where it lands (sequence_area.h).
// While a piece is carried it takes no pointer hits, so the areas and pieces beneath it see
// the pointer; the same switch locks every piece during a run.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/pointer.h"
#include "game/sequences/event_manager.h"

namespace engine {
class CanvasGroup;
}

namespace Sequences {

class Slice : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IPointerEnterHandler,
              public engine::IPointerClickHandler {
 public:
  // In a program area, or carried over one that accepts it; false for a new piece.
  bool inSequenceArea = false;
  // Carried over a loop body that accepts it.
  bool inLoopArea = false;
  // The layout size the piece had when it was created.
  engine::Vector2 _initDeltaSize{};

  virtual void Execute();

  void OnPointerDown(engine::PointerEventData& e) final;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  void SetNoInteractable();
  void SetInteractable();
  // Victory: the piece leaves its area and is discarded.
  void Restart();

  // Takes the piece out of its area at once and destroys it at the end of the frame; a
  // discarded piece ignores the rest of its gesture.
  void Discard();
  bool discarded() const { return discarded_; }
  bool takesPointerHits() const;

  // Slots the piece needs in an area beyond its own (a loop's body pieces).
  virtual int ExtraSlots() const { return 0; }
  // The area or loop body that holds the piece (its parent), or null.
  engine::GameObject* holder() const;

  // The program piece being carried by the pointer of `e`, or null.
  static Slice* Dragged(const engine::PointerEventData& e);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetTakesHits(bool takes);

 private:
  void HearMissedLeaves(engine::PointerEventData& e, engine::GameObject* area);
  engine::CanvasGroup* Group();
  engine::Connections hub_;
  bool discarded_ = false;
  bool carried_ = false;
  bool locked_ = false;
};

}  // namespace Sequences
