#pragma once
// Switches the parental overlay: the dimming backdrop, the gate and the parents' panel behind
// it. Every way into the panel from the child's screens goes through ShowParentalContro.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParentalControlManager : public engine::Component {
 public:
  static inline engine::Handle<ParentalControlManager> current;

  engine::Handle<engine::GameObject> backGround;
  engine::Handle<engine::GameObject> parentalControl;  // the gate (controlParental)
  engine::Handle<engine::GameObject> settings;         // the parents' panel

  // Backdrop and an empty gate; the panel hidden until the gate is passed.
  void ShowParentalContro();
  // The gate in front of something else than the panel (the rating flow): passing the gate
  // activates `target` instead. The next ShowParentalContro points the gate at the panel again.
  void ShowParentalControlFor(engine::GameObject* target);
  // Closes backdrop, gate and panel together; click sound.
  void HideParentalControl();
  // Backdrop and panel without the gate; click sound. For callers already behind the gate.
  void ShowSettings();

 protected:
  void Awake() override;
};
