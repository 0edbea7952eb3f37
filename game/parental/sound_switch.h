#pragma once
// The parents' sound on/off switch. It stores "SoundActive" (1 on, 0 off) where the sound
// player reads it, flushes the store and lets the player apply it, so music and effects follow
// at once and the choice holds on the next start.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"

class SoundSwitch : public engine::Component {
 public:
  engine::Handle<engine::Text> label;  // shows "Sound on" / "Sound off"
  engine::Handle<engine::Image> icon;  // swapped between the two pictures below
  std::string iconOn, iconOff;         // sprite paths

  static bool SoundIsOn();
  void Toggle();
  void Set(bool on);

 protected:
  void Awake() override;
  void OnEnable() override { ShowState(); }

 private:
  void ShowState();
};
