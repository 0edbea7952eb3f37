#pragma once
// Puts the parents' gate in front of one action (a rating, an outside link): Ask() opens the
// gate pointed at this object, and passing the gate activates it, which runs the action once
// and closes the overlay on the next frame. The object stays inactive until it is asked for.
#include <functional>

#include "engine/core/component.h"

class AfterGate : public engine::Component {
 public:
  // What passing the gate lets through; replaced by each Ask that names one.
  std::function<void()> onPassed;

  // False when there is no gate in the scene: the action is then not offered at all.
  bool Ask();
  bool Ask(std::function<void()> action);

 protected:
  void OnEnable() override { pending_ = true; }
  void Update() override;
  virtual void Passed();

 private:
  bool pending_ = false;
};
