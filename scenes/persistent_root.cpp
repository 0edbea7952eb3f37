#include "scenes/persistent_root.h"

#include <chrono>
#include <future>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "game/AdsManager/ad_scene_settings.h"
#include "game/AdsManager/ads_manager.h"
#include "game/AdsManager/backends/singular_ad_impression_tracker.h"
#include "game/analytics/cross_promo_picture.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/remote_config_manager.h"
#include "game/analytics/service_settings.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/clip_cache.h"
#include "game/core/audio/game_clips.h"
#include "game/core/audio/player_prefs_int_prefs.h"
#include "game/core/data_manager.h"
#include "game/core/flow/ddol.h"
#include "scenes/ad_overlay_builder.h"
#include "scenes/consent_form_panel.h"
#include "services/attribution/attribution.h"

namespace scenes {
namespace {

// Applies the sound setting once the managers are awake (the scenes bind SwitchSound here),
// and again when the music has arrived so that it starts when sound is on.
//
// The music loop takes a good part of a second to synthesise (a few milliseconds from the disk
// cache), so it is loaded on a worker thread and joins the music source when it is ready. The
// load belongs to this component, on the persistent root: one per world, started when the root
// is built, waited for (if still running) when the world goes. Scene loads keep the root, so
// they reuse it; another world (a test, a second start) loads its own.
class ApplySoundSetting : public engine::Component {
 public:
  // Starts loading the music, unless this run plays no sound.
  void LoadMusic() {
    if (engine::AudioDevice::Silenced()) return;
    music_ = std::async(std::launch::async, game_audio::LoadMusicLoop);
  }

 protected:
  void Start() override {
    // Until the music arrives (or when there is none) only the effects follow the setting.
    if (MusicReady()) return;
    AudioManager* audio = AudioManager::current.get();
    if (!audio || !audio->prefs->HasKey(AudioManager::SOUNDACTIVE)) return;
    const bool on = audio->prefs->GetInt(AudioManager::SOUNDACTIVE) == 1;
    if (auto* effects = audio->soundsAudioSource.get()) effects->mute = !on;
  }
  void Update() override {
    if (!MusicReady()) return;
    const engine::AudioClipPtr music = music_.get();  // leaves the future empty: set once
    AudioManager* audio = AudioManager::current.get();
    if (!audio) return;
    audio->backgroundAudioClip = music;
    if (auto* source = audio->backGroundMusicAudioSource.get()) source->clip = music;
    audio->SwitchSound();
  }

 private:
  bool MusicReady() const {
    return music_.valid() && music_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  std::future<engine::AudioClipPtr> music_;  // not valid when none is (any more) on its way
};

}  // namespace

engine::GameObject* BuildManagers();

void PlayNoSound() {
  engine::AudioDevice::StaySilent();
}

void EnsurePersistentRoot() {
  if (DDOL::instance()) return;
  engine::World& world = engine::World::Current();
  engine::GameObject* root;
  engine::GameObject* ads;
  {
    engine::World::ConstructionScope scope(world);
    root = BuildManagers();
    ads = BuildAdOverlay();
    world.DontDestroyOnLoad(ads);
  }
  // Awake at once, even inside a scene's construction: the scene's builders read the texts
  // and the stored progress while they build, as if the root had been alive since the splash.
  world.AwakenNow(*root);
  world.AwakenNow(*ads);
}

engine::GameObject* BuildManagers() {
  engine::GameObject* root = engine::GameObject::Create("Managers");
  root->AddComponent<DDOL>();

  auto* data = root->AddComponent<DataManager>();
  if (auto csv = engine::Resources::LoadText("texts.csv")) {
    data->csvTexts = *csv;
  } else {
    engine::log::Error("texts.csv: not found in the content folder; every text shows its key");
  }

  auto* music =
      engine::GameObject::Create("Music", &root->transform())->AddComponent<engine::AudioSource>();
  music->loop = true;
  auto* effects = engine::GameObject::Create("Effects", &root->transform())
                      ->AddComponent<engine::AudioSource>();
  auto* audio = root->AddComponent<AudioManager>();
  audio->backGroundMusicAudioSource = music;
  audio->soundsAudioSource = effects;
  // The effects are quick to make, quicker from the disk cache.
  audio->clickAudioClip = game_audio::CachedClip("click", game_audio::MakeClick);
  audio->yeahAudioClip = game_audio::CachedClip("celebration", game_audio::MakeCelebration);
  audio->cogerPieza = game_audio::CachedClip("pickUp", game_audio::MakePickUp);
  audio->dejarPieza = game_audio::CachedClip("putDown", game_audio::MakePutDown);
  audio->executeAction = game_audio::CachedClip("executeStep", game_audio::MakeExecuteStep);
  audio->prefs = std::make_shared<PlayerPrefsIntPrefs>();

  Vantora::ApplyAppAdSettings(*root->AddComponent<Vantora::AdsManager>(),
                              Vantora::AdsLaunchOptions::Current(), ShowConsentFormPanel);
  root->AddComponent<Vantora::SingularAdImpressionTracker>();
  services::attribution::Attribution::Start(ServiceSettings::Current().dataDirectory);
  root->AddComponent<FirebaseManager>();
  auto* remote = root->AddComponent<RemoteConfigManager>();
  if (auto picture = CrossPromoPicture::FromResource("config/cross_promo_default.svg")) {
    remote->m_defaultCrossPromoImage_Android = *picture;
    remote->m_defaultCrossPromoImage_iOS = *picture;
  }
  root->AddComponent<ApplySoundSetting>()->LoadMusic();
  return root;
}

}  // namespace scenes
