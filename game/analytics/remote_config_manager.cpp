/*
 * Runs a chain in which each step starts the next: analytics becomes ready, defaults are
 * registered, the fetch completes on a worker, its result is posted to the main loop, and a
 * routine downloads the picture and publishes it with its link. A failed fetch or download ends
 * the chain without raising the event, so waiting buttons keep their defaults. The service is made
 * on first use.
 */
#include "game/analytics/remote_config_manager.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/analytics/desktop_services.h"
#include "game/analytics/firebase_manager.h"

RemoteConfigManager::RemoteConfigReady RemoteConfigManager::OnRemoteConfigReady;
engine::Handle<RemoteConfigManager> RemoteConfigManager::instance_;

void RemoteConfigManager::Awake() {
  if (!instance_) instance_ = this;
}

void RemoteConfigManager::OnEnable() {
  connections_.Add(FirebaseManager::OnFirebaseInitialized, [this] { IniciarRemoteConfig(); });
}

void RemoteConfigManager::OnDisable() {
  connections_.Clear();
  // Routines stop with the manager, so nothing would take the picture any more.
  cancelDownload_ = true;
}

void RemoteConfigManager::OnDestroy() {
  cancelDownload_ = true;
}

services::IRemoteConfig& RemoteConfigManager::Service() {
  if (!remoteConfig) remoteConfig = MakeDesktopRemoteConfig(ServiceSettings::Current());
  return *remoteConfig;
}

void RemoteConfigManager::IniciarRemoteConfig() {
  engine::log::Info("initRemote");
  Service().SetDefaults({
      {m_crossPromo_Android.m_image, kNoCrossPromo},
      {m_crossPromo_Android.m_link, kNoCrossPromo},
      {m_crossPromo_iOS.m_image, kNoCrossPromo},
      {m_crossPromo_iOS.m_link, kNoCrossPromo},
  });
  // The completion comes on the service's worker thread; it is only carried over to the main
  // loop, where the routine, the download and the event may touch engine objects.
  engine::World* world = &engine::World::Current();
  // A handle crosses the threads instead of `this`: if the manager is gone when the posted step
  // runs, get() gives null and the result is dropped.
  engine::Handle<RemoteConfigManager> self(this);
  Service().FetchAndActivate([world, self](services::FetchResult task) {
    world->mainThread().Post([self, task = std::move(task)] {
      if (RemoteConfigManager* manager = self.get()) manager->FetchComplete(task);
    });
  });
}

void RemoteConfigManager::FetchComplete(const services::FetchResult& task) {
  if (!task.ok()) return;
  // Set before the picture is requested, so whoever polls this flag does not wait for the
  // download.
  if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->isRemoteReady_ = true;
  StartCoroutine(CargarRemoteConfigCross());
}

engine::Routine RemoteConfigManager::CargarRemoteConfigCross() {
  m_cross_promo_imgURL = Service().GetString(m_crossPromo_Android.m_image);
  // A key without a server value yields the registered default, which here means there is no
  // picture to load.
  if (m_cross_promo_imgURL == kNoCrossPromo) co_return;

  // OnDisable leaves this flag true, which would tell a new download to stop at once.
  cancelDownload_ = false;
  download_ = requestPicture(m_cross_promo_imgURL, &cancelDownload_);
  if (!download_.valid()) co_return;
  // The zero timeout makes this a check that does not block the main loop; once it reports ready,
  // get() returns without waiting.
  co_await engine::WaitUntil{
      [this] { return download_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
  services::PictureDownload picture = download_.get();
  if (!picture.ok()) {
    engine::log::Warningf("Cross-promotion picture not loaded: {}", picture.message);
    co_return;
  }

  m_crossPromoSprite =
      CrossPromoPicture::Whole(std::move(picture.bytes), picture.width, picture.height);
  m_cross_promo_linkURL = Service().GetString(m_crossPromo_Android.m_link);
  // Picture and link are stored before the flag and the event, because a RemoteButton reads both
  // as soon as it sees either.
  m_crossPromoInfoLoaded = true;
  OnRemoteConfigReady.Raise();
}
