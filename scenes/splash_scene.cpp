// Scene 0: the logo on a soft sky while the opening jingle plays and the menu loads behind.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/app_open_ad_loading.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/clip_cache.h"
#include "game/core/audio/game_clips.h"
#include "game/core/flow/splash_pellora.h"
#include "game/core/ui/rotate_ui.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

void BuildSplashScene() {
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(150, 212, 245));
  GameObject* canvas = MakeCanvas("Canvas");
  Transform* c = &canvas->transform();
  Image* background =
      MakeImage("Background", c, UiSprite("splash_background"), kCenter, {}, {1920, 1080});
  background->coverAspect = true;  // never stretched, whatever the screen's shape
  background->rectTransform().Stretch();
  MakeImage("Logo", c, UiSprite("logo"), kCenter, {0, 90}, {420, 420});
  MakeLabel("Title", c, "Pasito", 120, kCenter, {0, -220}, {900, 160});
  Image* spinner = MakeImage("Loading", c, UiSprite("loading"), kBottom, {0, 70}, {90, 90});
  spinner->gameObject().AddComponent<RotateUI>();

  GameObject* splash = GameObject::Create("Splash");
  auto* source = splash->AddComponent<AudioSource>();
  // Made with the scene (from the disk cache after the first run), not kept for the process.
  source->clip = game_audio::CachedClip("splash", game_audio::MakeSplash);
  source->playOnAwake = true;
  // The jingle keeps to the parents' sound setting like every other sound.
  source->mute = engine::PlayerPrefs::HasKey(AudioManager::SOUNDACTIVE) &&
                 engine::PlayerPrefs::GetInt(AudioManager::SOUNDACTIVE) != 1;
  auto* pellora = splash->AddComponent<Splash_Pellora>();
  pellora->audioSource = source;
  pellora->sceneToGo = kMenu;

  // The app-open ad cover: over the splash while a start waits for its ad, holding the switch
  // to the menu until the ad has closed or the wait ran out.
  GameObject* coverCanvas = MakeCanvas("App Open Cover", 100);
  RectTransform* cover = MakeStretched("Cover", &coverCanvas->transform());
  cover->gameObject().AddComponent<Image>()->color = Color::FromBytes(150, 212, 245);
  Image* wait = MakeImage("Loading", cover, UiSprite("loading"), kCenter, {0, 0}, {140, 140});
  wait->gameObject().AddComponent<RotateUI>();
  auto* appOpen = coverCanvas->AddComponent<Vantora::AppOpenAdLoading>();
  appOpen->m_loadingGameObject = &cover->gameObject();
  engine::Handle<Splash_Pellora> splashHandle(pellora);
  appOpen->m_StopApp.push_back([splashHandle] {
    if (auto* s = splashHandle.get()) s->Hold();
  });
  appOpen->m_InitApp.push_back([splashHandle] {
    if (auto* s = splashHandle.get()) s->Release();
  });
}

}  // namespace scenes
