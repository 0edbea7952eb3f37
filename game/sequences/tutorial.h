#pragma once
// The hand that shows the gesture on the first level of every stage: press a palette button,
// drag it into the program, let go; twice. In the functions category the hand first fills the
// function body, then drags the function button into the program. In the loops category it
// also taps the first loop piece dropped into the program, to show that the count can be
// changed. It only animates the hand; the program is never touched.
//
// The hand's pivot is its fingertip; positions are the centres of the reference elements,
// read when they are needed. The hand must sit directly in an unscaled element of the canvas
// so its local units are interface units (the tap punch is given in those).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "game/sequences/event_manager.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class Tutorial : public engine::Component {
 public:
  static constexpr float kStartDelay = 0.8f;
  static constexpr float kPressSeconds = 0.6f;
  static constexpr float kPressedScale = 0.8f;
  static constexpr float kDragSeconds = 1.5f;
  static constexpr float kTapSeconds = 2;
  static constexpr int kPasses = 2;

  engine::Handle<engine::GameObject> _hand;
  engine::Handle<engine::GameObject> _directionsArea;
  engine::Handle<engine::GameObject> _sequenceArea;
  engine::Handle<engine::GameObject> _loopButton;
  engine::Handle<engine::GameObject> _functionArea;
  engine::Handle<engine::GameObject> _functionButton;

  void RunTutorial();
  void LoopTutorial(engine::GameObject* piece);
  // A hint: the hand presses on `from`, carries it to `to` (world units) and lets go, twice.
  void ShowDrag(engine::GameObject* from, engine::Vector3 to);
  // Carried along `path` (its last point is the drop).
  void ShowDrag(engine::GameObject* from, const std::vector<engine::Vector3>& path);
  // A hint: the hand taps `target` twice.
  void ShowTap(engine::GameObject* target);

  // The hand's running intro or hint (inactive when none runs).
  const engine::tween::SequenceHandle& animation() const { return animation_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ShowHandOn(engine::GameObject* element);
  void HideHand();
  void StopAnimation();

  engine::Connections hub_;
  engine::tween::SequenceHandle animation_;
};

// The centre of an interface element's rectangle (its position for any other object).
engine::Vector3 CentreOf(const engine::GameObject& element);

}  // namespace Sequences
