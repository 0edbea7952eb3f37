#pragma once
// A persistent root with the analytics, remote configuration and ads managers on fakes: a
// settable device, a memory preference store, the "AdSettings" document, the desktop consent
// service with given answers, and factories that hand out the filling test back-end under
// the network name asked for. Every manager log line and event lands in `trace`, in order.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../analytics/fake_services.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/ads_manager.h"
#include "tests/support/fake_ads_system.h"
#include "game/AdsManager/system_control_vnt.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/remote_config_manager.h"
#include "services/ads/desktop_consent_service.h"

namespace ads_test {

using namespace Vantora;

inline bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

struct AdsStartup : ::testing::Test {
  engine::World world;
  std::unique_ptr<engine::PreferenceStore> savedPrefs = engine::PlayerPrefs::Replace(nullptr);
  engine::FakeDeviceInfo* device = nullptr;
  std::unique_ptr<engine::DeviceInfo> savedDevice;
  std::shared_ptr<analytics_test::FakeAnalytics::State> analytics;
  std::shared_ptr<analytics_test::FakeRemoteConfig::State> remote;
  engine::GameObject* root = nullptr;
  FirebaseManager* firebase = nullptr;
  AdsManager* ads = nullptr;
  services::DesktopConsentService* consent = nullptr;
  FakeAdsSystem* backend = nullptr;
  std::vector<std::string> trace;
  std::vector<engine::ScopedConnection> listeners;

  AdsStartup() {
    auto fake = std::make_unique<engine::FakeDeviceInfo>();
    device = fake.get();
    savedDevice = engine::Device::Replace(std::move(fake));
    Listen();
  }
  ~AdsStartup() override {
    listeners.clear();
    engine::Device::Replace(std::move(savedDevice));
    engine::PlayerPrefs::Replace(std::move(savedPrefs));
  }

  // Builds the root; `configure` sets the manager's scene fields before its first frame.
  void Build(std::optional<std::string> document = std::nullopt,
             services::ConsentSettings consentSettings = {},
             const std::function<void(AdsManager&)>& configure = {}) {
    engine::World::ConstructionScope scope(world);
    root = engine::GameObject::Create("Managers");
    firebase = root->AddComponent<FirebaseManager>();
    auto fakeAnalytics = std::make_unique<analytics_test::FakeAnalytics>();
    analytics = fakeAnalytics->state;
    firebase->analytics = std::move(fakeAnalytics);
    firebase->isRemoteReady_ = true;
    auto* remoteManager = root->AddComponent<RemoteConfigManager>();
    auto fakeRemote = std::make_unique<analytics_test::FakeRemoteConfig>();
    remote = fakeRemote->state;
    if (document) remote->active[AdsManager::REMOTE_CONFIG_JSON_NAME] = *document;
    remoteManager->remoteConfig = std::move(fakeRemote);
    ads = root->AddComponent<AdsManager>();
    ads->m_detectANR = false;
    ads->m_useBanner = ads->m_useInterstitial = ads->m_useRewarded = true;
    auto service = std::make_unique<services::DesktopConsentService>(consentSettings);
    consent = service.get();
    ads->consentService = std::move(service);
    for (AdNetwork n : {AdNetwork::ADMOB, AdNetwork::LEVELPLAY})
      ads->SetAdsSystemFactory(n, [this, n](engine::GameObject& host) -> IAdsSystem* {
        backend = host.AddComponent<FakeAdsSystem>(n);
        return backend;
      });
    if (configure) configure(*ads);
  }

  // Frames until `done`, letting the consent service's threads deliver between frames
  // without game time passing while they do.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 120) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      if (consent) consent->WaitForDeliveries();
      world.Step();
    }
    return done();
  }
  // Start-up up to the end of the network choice and the back-end's start.
  bool RunStartUp() {
    return RunUntil(
        [this] { return ads->IsAdNetworkSelected() && (!backend || ads->IsSDKInitialized()); });
  }
  // Start-up that ends without choosing a network: run a generous number of frames.
  void RunFrames(int frames) {
    RunUntil([] { return false; }, frames);
  }

  bool Logged(const std::string& line) const { return Contains(trace, line); }
  std::vector<std::string> EventsSent(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : analytics->sent)
      if (e.name == name) {
        std::string params;
        for (const auto& p : e.parameters) params += p.name + "=" + p.value + ";";
        out.push_back(params);
      }
    return out;
  }

 private:
  void Listen() {
    auto add = [this](auto& event, auto handler) {
      listeners.push_back(engine::ScopedConnection::Connect(event, handler));
    };
    add(AdsManager::OnLogSent,
        [this](const std::string& text, AdLogContext) { trace.push_back(text); });
    add(AdsManager::OnAdPhaseChanged, [this](std::optional<AdPhase> p) {
      trace.push_back("event AdPhaseChanged " + std::string(p ? ToString(*p) : "none"));
    });
    add(AdsManager::OnAdNetworkSelected, [this](std::optional<AdNetwork> n) {
      trace.push_back("event AdNetworkSelected " + std::string(n ? ToString(*n) : "none"));
    });
    add(AdsManager::OnRegionDetected,
        [this](Region r) { trace.push_back("event RegionDetected " + std::string(ToString(r))); });
    add(AdsManager::OnConsentProcessCompleted,
        [this] { trace.push_back("event ConsentProcessCompleted"); });
    add(AdsManager::OnConsentFormModificationEnabled,
        [this] { trace.push_back("event ConsentFormModificationEnabled"); });
  }
};

}  // namespace ads_test
