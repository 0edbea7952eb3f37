#pragma once
// Keeps the rating flow behind the parental gate: the popup's "rate" answer opens the gate
// pointed at this object, and passing the gate activates it, which answers "rate" for real
// (review flow, never again) and closes the overlay on the next frame.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class RateFunctions;

class RateAfterGate : public engine::Component {
 public:
  engine::Handle<RateFunctions> rateFunctions;

  // Bound to the popup's "rate" button: hides the popup and opens the gate.
  void AskForTheGate();

 protected:
  void OnEnable() override { pending_ = true; }
  void Update() override;

 private:
  bool pending_ = false;
};
