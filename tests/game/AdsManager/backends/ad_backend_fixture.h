#pragma once
// A world with the ads manager (its own start-up switched off), the simulated networks driven
// by the ad screen every frame, and a fake device, for the network back-end tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "game/AdsManager/ads_manager.h"
#include "services/ads/ad_device.h"
#include "services/ads/ad_overlay.h"
#include "services/ads/level_play_sim.h"
#include "services/ads/mobile_ads_sim.h"

namespace ad_test {

class AdBackendFixture : public ::testing::Test {
 protected:
  explicit AdBackendFixture(services::ads::AdSimulation sim = {}) {
    services::ads::AdDevice::Reset(sim);
    services::ads::mobile::MobileAds::ResetForTest();
    services::ads::levelplay::LevelPlay::ResetForTest();
    auto fake = std::make_unique<engine::FakeDeviceInfo>();
    device = fake.get();
    device->screen_width = 1280;
    device->screen_height = 720;
    device->dpi = 160;
    previous_ = engine::Device::Replace(std::move(fake));
    engine::GameObject::Create("Ad Screen")->AddComponent<services::ads::AdOverlay>();
    ads = engine::GameObject::Create("Ads")->AddComponent<Vantora::AdsManager>();
    ads->SetEnabled(false);  // no start-up of its own: the test attaches the back-end
    ads->m_tagForChildDirectedTreatment = true;
    ads->m_useBanner = ads->m_useInterstitial = ads->m_useRewarded = true;
    ads->m_timeBetweenAdRequests = 5;
    ads->m_admobIdsAndroid = {{"b-high", "b-medium", "b-normal"},
                              {"i-high", "i-medium", "i-normal"},
                              "rewarded",
                              "rewarded-interstitial",
                              "app-open"};
    Logs();  // every line from the start
  }
  ~AdBackendFixture() override {
    connections_.clear();
    world_.reset();
    engine::Device::Replace(std::move(previous_));
    services::ads::levelplay::LevelPlay::ResetForTest();
    services::ads::mobile::MobileAds::ResetForTest();
    services::ads::AdDevice::Reset();
  }

  template <typename Backend>
  Backend* Attach() {
    auto* backend = ads->gameObject().AddComponent<Backend>();
    ads->AttachBackend(backend);
    return backend;
  }
  // Attaches the back-end and runs until its SDK has started.
  template <typename Backend>
  Backend* AttachStarted() {
    auto* backend = Attach<Backend>();
    Run(0.5);  // the SDK's start-up completes
    EXPECT_TRUE(backend->IsSDKInitialized());
    return backend;
  }
  // Counts raises of an event from now on.
  template <typename... A>
  int& Count(engine::Event<A...>& event) {
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    connections_.push_back(std::make_unique<engine::ScopedConnection>(
        engine::ScopedConnection::Connect(event, [counter](A...) { ++*counter; })));
    return *counter;
  }
  // Every ad log line from now on.
  std::vector<std::string>& Logs() {
    if (!logs_) {
      logs_ = std::make_shared<std::vector<std::string>>();
      connections_.push_back(
          std::make_unique<engine::ScopedConnection>(engine::ScopedConnection::Connect(
              Vantora::AdsManager::OnLogSent,
              [l = logs_](const std::string& line, Vantora::AdLogContext) {
                l->push_back(line);
              })));
    }
    return *logs_;
  }
  bool Logged(const std::string& line) {
    const auto& l = Logs();
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  void Run(double seconds) { world().RunFor(seconds); }
  float Now() { return static_cast<float>(world().clock().time); }
  engine::World& world() { return *world_; }
  services::ads::AdDevice& adDevice() { return services::ads::AdDevice::Get(); }

  std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
  engine::FakeDeviceInfo* device = nullptr;
  Vantora::AdsManager* ads = nullptr;

 private:
  std::unique_ptr<engine::DeviceInfo> previous_;
  std::vector<std::shared_ptr<int>> counters_;
  std::shared_ptr<std::vector<std::string>> logs_;
  std::vector<std::unique_ptr<engine::ScopedConnection>> connections_;
};

}  // namespace ad_test
