#pragma once
// A stand-in for the character until the real one exists: it obeys every action event by
// ending the step after a fixed time (raising NextAction), and at the end of a run without
// result it has the level reloaded after the character's fade-out time. It moves one cell
// per move (two per jump) so a run can be followed on screen.
#include "engine/core/component.h"
#include "game/sequences/hub_connections.h"

namespace Sequences {

class StepTimerPlayer : public engine::Component {
 public:
  // A move's delay and motion together.
  static constexpr float kStepSeconds = 0.75f;
  static constexpr float kFadeOutSeconds = 1.f;

  float stepSeconds = kStepSeconds;
  int steps() const { return steps_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin(float dx, float dy);
  void EndStep();
  void AfterFadeOut();
  HubConnections hub_;
  float dx_ = 0, dy_ = 0;
  int direction_ = 1;
  int steps_ = 0;
};

}  // namespace Sequences
