#pragma once
// Starts the remote configuration once analytics is ready: registers the defaults, fetches and
// activates the server values, tells the ads manager (FirebaseManager::isRemoteReady_) and
// loads the cross-promotion picture and link for the RemoteButtons. Reached through
// RemoteConfigManager::Instance().
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/analytics/cross_promo_data.h"
#include "game/analytics/cross_promo_picture.h"
#include "services/download/picture_download.h"
#include "services/remote_config/remote_config.h"

class RemoteConfigManager : public engine::Component {
 public:
  static constexpr const char* kNoCrossPromo = "DEFAULT";

  using RemoteConfigReady = engine::Event<>;
  // Raised on the main loop when the cross-promotion picture and link are loaded.
  static RemoteConfigReady OnRemoteConfigReady;

  static RemoteConfigManager* Instance() { return instance_.get(); }

  CrossPromoData m_crossPromo_Android{"cross_promo_url_android", "cross_promo_img_android"};
  CrossPromoData m_crossPromo_iOS{"cross_promo_url_ios", "cross_promo_img_ios"};

  std::string m_cross_promo_linkURL;
  // Shown and opened by the button until the remote ones are loaded; set by the scene.
  CrossPromoPicture m_defaultCrossPromoImage_Android;
  CrossPromoPicture m_defaultCrossPromoImage_iOS;
  std::string m_defaultCrossPromoLink_Android;
  std::string m_defaultCrossPromoLink_iOS;

  bool m_crossPromoInfoLoaded = false;
  CrossPromoPicture m_crossPromoSprite;

  // The remote configuration service. A scene or test may install one before it is used;
  // otherwise the desktop service is made from the service settings.
  std::unique_ptr<services::IRemoteConfig> remoteConfig;
  // Starts the download of a picture; the routine polls the future on the main loop. The
  // transfer is to stop soon after `cancel` becomes true (the manager is going away).
  using PictureRequest = std::function<std::future<services::PictureDownload>(
      std::string url, const std::atomic<bool>* cancel)>;
  PictureRequest requestPicture = [](std::string url, const std::atomic<bool>* cancel) {
    services::PictureOptions options;
    options.cancel = cancel;
    return services::StartPictureDownload(std::move(url), options);
  };

  // Registers the defaults and starts fetch and activate (listens to
  // FirebaseManager::OnFirebaseInitialized while active).
  void IniciarRemoteConfig();

  services::IRemoteConfig& Service();
  const std::string& crossPromoImageUrl() const { return m_cross_promo_imgURL; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FetchComplete(const services::FetchResult& task);
  engine::Routine CargarRemoteConfigCross();

  static engine::Handle<RemoteConfigManager> instance_;
  std::string m_cross_promo_imgURL;
  engine::Connections connections_;
  // The download outlives the routine that waits for it; a quit cancels it, so destroying
  // the manager never waits for a slow server. Declared last: destroyed first.
  std::atomic<bool> cancelDownload_{false};
  std::future<services::PictureDownload> download_;
};
