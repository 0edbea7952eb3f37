// The managers over the real desktop services, against a loopback HTTP server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "game/analytics/desktop_services.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/remote_button.h"
#include "game/analytics/remote_config_manager.h"
#include "services/analytics/desktop_analytics.h"
#include "tests/services/loopback_server.h"
#include "tests/services/temp_dir.h"

namespace {

struct LoopbackScene {
  services_test::TempDir dir;
  services_test::LoopbackServer server;
  std::string picture = engine::Resources::LoadText("config/cross_promo_default.svg").value();
  std::string imagePath = "/promo.svg";

  engine::World world;
  engine::GameObject* root = engine::GameObject::Create("Managers");
  FirebaseManager* firebase = root->AddComponent<FirebaseManager>();
  RemoteConfigManager* remote = root->AddComponent<RemoteConfigManager>();
  RemoteButton* button = nullptr;
  std::string shown;

  LoopbackScene() {
    server.server().Get("/promo.svg", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(picture, "image/svg+xml");
    });
    server.server().Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
      nlohmann::json document = {{"cross_promo_img_android", server.Url(imagePath)},
                                 {"cross_promo_url_android", "https://pasito.example/other"}};
      res.set_content(document.dump(), "application/json");
    });
    ServiceSettings settings;
    settings.dataDirectory = dir.path();
    settings.remoteConfig = server.Url("/config.json");
    firebase->analytics = MakeDesktopAnalytics(settings);
    remote->remoteConfig = MakeDesktopRemoteConfig(settings);
    remote->m_defaultCrossPromoLink_Android = "https://pasito.example/default";

    button = engine::GameObject::Create("CrossPromo")->AddComponent<RemoteButton>();
    button->gameObject().SetActive(false);
    button->img = [this](const CrossPromoPicture& p) {
      shown.assign(p.bytes.begin(), p.bytes.end());
    };
    button->gameObject().SetActive(true);
  }

  // The services answer on their own threads in real time; frames run until `done` holds.
  // The deadline only guards against a hang.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.Step();
      std::this_thread::yield();
    }
    return true;
  }
};

}  // namespace

TEST(LoopbackServices, QueuedEventReachesTheEventLogAndTheButtonShowsTheDownloadedPicture) {
  LoopbackScene scene;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id readyOnThread;
  engine::ScopedConnection ready =
      engine::ScopedConnection::Connect(RemoteConfigManager::OnRemoteConfigReady,
                                        [&] { readyOnThread = std::this_thread::get_id(); });
  scene.firebase->FirebaseEvent("level_start", "level", "3");

  ASSERT_TRUE(scene.StepUntil([&] { return scene.remote->m_crossPromoInfoLoaded; }));
  EXPECT_TRUE(scene.firebase->IsFireBaseReady());
  EXPECT_TRUE(scene.firebase->isRemoteReady_);
  EXPECT_EQ(readyOnThread, mainThread);
  EXPECT_EQ(scene.shown, scene.picture);
  EXPECT_EQ(scene.button->link, "https://pasito.example/other");
  EXPECT_EQ(scene.remote->m_crossPromoSprite.width, 256);

  auto* analytics = dynamic_cast<services::DesktopAnalytics*>(scene.firebase->analytics.get());
  ASSERT_NE(analytics, nullptr);
  ASSERT_NE(analytics->event_log(), nullptr);
  auto events = analytics->event_log()->All();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "level_start");
}

TEST(LoopbackServices, PictureAnswering404LeavesTheButtonOnItsDefaults) {
  engine::log::LogCapture log;
  LoopbackScene scene;
  scene.imagePath = "/missing.png";

  ASSERT_TRUE(scene.StepUntil([&] { return log.Contains("Cross-promotion picture not loaded"); }));
  EXPECT_TRUE(log.Contains("404"));
  EXPECT_TRUE(scene.firebase->isRemoteReady_);
  EXPECT_FALSE(scene.remote->m_crossPromoInfoLoaded);
  EXPECT_EQ(scene.button->link, "https://pasito.example/default");
  EXPECT_TRUE(scene.shown.empty());
}
