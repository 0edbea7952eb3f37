#include "game/core/flow/splash_pellora.h"

#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"

void Splash_Pellora::Awake() {
  auto& device = engine::Device::current();
  device.SetTargetFrameRate(device.RefreshRate());
  Expose("PlaySoundFromAnimation", [this] { PlaySoundFromAnimation(); });
}

void Splash_Pellora::Start() {
  // A browser keeps a page silent until its first tap: a splash sound nobody can hear yet is
  // not waited out, the menu comes as soon as it is loaded.
  const bool heard = audioSource && audioSource->clip && !engine::SoundOutputHeldBack();
  const float length = heard ? audioSource->clip->length() : 0.f;
  LoadScene(sceneToGo, length);
}

void Splash_Pellora::LoadScene(const std::string& scene, float waitTime) {
  StartCoroutine(LoadSceneRoutine(scene, waitTime));
}

engine::Routine Splash_Pellora::LoadSceneRoutine(std::string scene, float waitTime) {
  auto load = engine::World::Current().LoadSceneAsync(scene);
  if (!load) co_return;
  load->allowSceneActivation = false;
  co_await engine::WaitSeconds{waitTime};
  while (load->progress < 0.9f || holds_ > 0) co_await engine::NextFrame{};
  load->allowSceneActivation = true;
}

void Splash_Pellora::PlaySoundFromAnimation() {
  if (audioSource) audioSource->Play();
}
