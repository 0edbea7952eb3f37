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
#include "services/download/picture_header.h"
#include "tests/services/blocking_gate.h"
#include "tests/services/loopback_server.h"
#include "tests/services/temp_dir.h"
#include "tests/services/test_pictures.h"

namespace {

// Connects both managers and the button to desktop services that talk to a local server. The order
// of the members matters: the temporary directory comes first, so it is removed only after the
// server and the world that use it are gone. The handlers capture `this` and run while frames are
// stepped, so the scene has to stay where it was built.
struct LoopbackScene {
  services_test::TempDir dir;
  // Larger than the button shows: it arrives scaled once to 512 pixels on its longest side.
  std::string picture = services_test::Png(1600, 800);
  std::string imagePath = "/promo.png";
  services_test::BlockingGate held;
  services_test::LoopbackServer server;  // after what its handlers use: it stops first

  // Run just after and just before the world's teardown (members go in reverse order), so a
  // test can time a quit.
  struct OnDestroy {
    std::function<void()> run;
    ~OnDestroy() {
      if (run) run();
    }
  };
  OnDestroy worldGone;
  engine::World world;
  OnDestroy quitStarts;
  engine::GameObject* root = engine::GameObject::Create("Managers");
  FirebaseManager* firebase = root->AddComponent<FirebaseManager>();
  RemoteConfigManager* remote = root->AddComponent<RemoteConfigManager>();
  RemoteButton* button = nullptr;
  std::string shown;

  LoopbackScene() {
    server.server().Get("/promo.png", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(picture, "image/png");
    });
    server.server().Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
      held.Hold();
      res.set_content(picture, "image/png");
    });
    server.server().Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
      // The picture address is built when the request arrives, so a test can change `imagePath`
      // after constructing the scene, provided it does so before stepping frames.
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
    // The button is switched off while its picture callback is set, so that it is enabled with the
    // callback already in place.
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
    // The condition is tested before each frame, on the test's own thread, so one that already
    // holds returns true without stepping the world. A timeout returns false, which the callers
    // turn into a failed assertion.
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
  // Called before any frame has run, so the event has to pass through the manager's queue before
  // it can reach the log read at the end.
  scene.firebase->FirebaseEvent("level_start", "level", "3");

  ASSERT_TRUE(scene.StepUntil([&] { return scene.remote->m_crossPromoInfoLoaded; }));
  EXPECT_TRUE(scene.firebase->IsFireBaseReady());
  EXPECT_TRUE(scene.firebase->isRemoteReady_);
  EXPECT_EQ(readyOnThread, mainThread);
  EXPECT_EQ(scene.button->link, "https://pasito.example/other");
  // The longest side goes from 1600 to 512, a factor of 0.32, so the height becomes 800 * 0.32 =
  // 256.
  EXPECT_EQ(scene.remote->m_crossPromoSprite.width, 512);
  EXPECT_EQ(scene.remote->m_crossPromoSprite.height, 256);
  // Reads the size from the PNG bytes the button received, so a picture whose stored width was
  // updated without scaling the data would fail.
  const auto shown = services::ReadDeclaredSize({scene.shown.begin(), scene.shown.end()});
  ASSERT_TRUE(shown.has_value()) << "the button gets a PNG at its shown size";
  EXPECT_EQ(shown->width, 512);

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
  // No handler is registered for this path, so the server answers 404 while the configuration
  // itself still arrives.
  scene.imagePath = "/missing.png";

  // Waits for the log line because m_crossPromoInfoLoaded stays false on this path and could not
  // signal the end of the download.
  ASSERT_TRUE(scene.StepUntil([&] { return log.Contains("Cross-promotion picture not loaded"); }));
  EXPECT_TRUE(log.Contains("404"));
  EXPECT_TRUE(scene.firebase->isRemoteReady_);
  EXPECT_FALSE(scene.remote->m_crossPromoInfoLoaded);
  // The configuration did supply another link, yet the default stays: the link is not replaced
  // when its picture fails to load.
  EXPECT_EQ(scene.button->link, "https://pasito.example/default");
  EXPECT_TRUE(scene.shown.empty());
}

TEST(LoopbackServices, QuittingDuringASlowPictureDownloadTakesUnderHalfASecond) {
  using Clock = std::chrono::steady_clock;
  // Declared outside the block because the hooks write to them while the scene is being destroyed,
  // and they are compared afterwards.
  Clock::time_point start, end;
  {
    LoopbackScene scene;
    scene.imagePath = "/held.png";
    ASSERT_TRUE(scene.StepUntil([&] { return scene.firebase->isRemoteReady_; }));
    // Makes sure the download is really in progress; quitting before the request arrived would
    // measure an easier case.
    ASSERT_TRUE(scene.held.WaitArrived());  // the server now keeps the picture back
    scene.quitStarts.run = [&] { start = Clock::now(); };
    scene.worldGone.run = [&] {
      end = Clock::now();
      // Released only after the end time is taken, so the server's answer cannot shorten the
      // measured teardown. The server is destroyed after this hook, and by then its waiting
      // handler has been let go.
      scene.held.Release();
    };
  }
  EXPECT_LT(end - start, std::chrono::milliseconds(500));
}
