#pragma once
// Keeps the rating flow behind the parental gate: the popup's "rate" answer hides the popup
// and opens the gate; passing it answers "rate" for real (review flow, never again).
#include "engine/core/handle.h"
#include "game/parental/after_gate.h"

class RateFunctions;

class RateAfterGate : public AfterGate {
 public:
  engine::Handle<RateFunctions> rateFunctions;

  // Bound to the popup's "rate" button: hides the popup and opens the gate.
  void AskForTheGate();

 protected:
  void Passed() override;
};
