#pragma once
// The splash: loads the next scene in the background while the splash sound plays, and
// switches to it once both the sound's length has passed and the load is ready.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class Splash_Pellora : public engine::Component {
 public:
  std::string sceneToGo = "NOMBRE_ESCENA";
  engine::AudioSource* audioSource = nullptr;

  void LoadScene(const std::string& scene, float waitTime);
  void PlaySoundFromAnimation();
  // Something (the app-open ad cover) holds the switch back until it releases it.
  void Hold() { ++holds_; }
  void Release() {
    if (holds_ > 0) --holds_;
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadSceneRoutine(std::string scene, float waitTime);
  int holds_ = 0;
};
