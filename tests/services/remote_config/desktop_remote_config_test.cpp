/*
 * Drives DesktopRemoteConfig against a loopback server, local files and a cache folder of the
 * test's own, and checks which value GetString returns afterwards. A fetch reports through a
 * callback on another thread; FetchAndWait turns that into a blocking call by way of a promise.
 * Server values win over defaults, values activated earlier come back from the cache, and a fetch
 * that faults or is cancelled leaves the values as they were. The /slow route holds its answer at
 * gate_, which gives the time-out and cancel tests a fetch that is surely still running.
 */
#include "services/remote_config/desktop_remote_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/services/blocking_gate.h"
#include "tests/services/loopback_server.h"
#include "tests/services/temp_dir.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using services_test::BlockingGate;
using services_test::LoopbackServer;
using services_test::TempDir;

// Holds a string, a number and an object, because GetString has to give each of them back as text.
// It leaves out cross_promo_url_android, so that key shows the fall-back to a default.
constexpr const char* kDocument =
    R"({"cross_promo_img_android": "http://127.0.0.1/promo.png", "count": 3,
        "AdSettings": {"TimeBetweenFullScreenAds": 45}})";

class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() {
    auto& s = server_.server();
    s.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kDocument, "application/json");
    });
    s.Get("/error", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    s.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>maintenance</html>", "text/html");
    });
    // Valid JSON with the wrong top level: it gets past the parser and has to be refused by the
    // check for an object.
    s.Get("/array", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("[\"a\", \"b\"]", "application/json");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      gate_.Hold();
      res.set_content(kDocument, "application/json");
    });
  }
  // The gate opens before Stop, since Stop joins the server's thread and a handler still held at
  // the gate would keep that join waiting.
  ~RemoteConfigTest() override {
    gate_.Release();
    server_.Stop();
  }

  // The 5 s given here stay below the 10 s that FetchAndWait allows, so a source that hangs is
  // reported by the service before the helper gives up.
  RemoteConfigOptions Options(std::string source) const {
    return RemoteConfigOptions{std::move(source), dir_.path(), 5s};
  }

  static FetchResult FetchAndWait(DesktopRemoteConfig& config, std::thread::id* thread = nullptr) {
    // Shared with the callback, so the promise is still alive for a callback that comes after the
    // wait below has given up.
    auto done = std::make_shared<std::promise<FetchResult>>();
    auto future = done->get_future();
    config.FetchAndActivate([done, thread](FetchResult r) {
      // Written before set_value, which orders this write ahead of the return from get, so the
      // caller can read the id without a lock.
      if (thread != nullptr) *thread = std::this_thread::get_id();
      done->set_value(std::move(r));
    });
    if (future.wait_for(10s) != std::future_status::ready) {
      ADD_FAILURE() << "fetch did not complete";
      return {};
    }
    return future.get();
  }

  std::filesystem::path CacheFile() const { return dir_.path() / "remote_config.json"; }

  // The /slow handler uses gate_, so server_ is declared after it and destroyed before it.
  TempDir dir_;
  BlockingGate gate_;
  LoopbackServer server_;
};

const std::map<std::string, std::string> kDefaults = {{"cross_promo_img_android", "DEFAULT"},
                                                      {"cross_promo_url_android", "DEFAULT"}};

TEST_F(RemoteConfigTest, FetchActivatesServerValuesOverDefaultsOnAWorkerThread) {
  DesktopRemoteConfig config(Options(server_.Url("/config")));
  config.SetDefaults(kDefaults);
  EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");

  std::thread::id thread;
  const auto result = FetchAndWait(config, &thread);
  ASSERT_TRUE(result.ok()) << result.reason;
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_EQ(config.GetString("cross_promo_img_android"), "http://127.0.0.1/promo.png");
  EXPECT_EQ(config.GetString("cross_promo_url_android"), "DEFAULT");  // no server value
  EXPECT_EQ(config.GetString("count"), "3");
  // Both sides are parsed, so the comparison does not depend on the spacing with which the object
  // is written out as text.
  EXPECT_EQ(nlohmann::json::parse(config.GetString("AdSettings")),
            nlohmann::json::parse(R"({"TimeBetweenFullScreenAds": 45})"));
  // With neither a server value nor a default, the answer is an empty string.
  EXPECT_EQ(config.GetString("unknown"), "");
}

TEST_F(RemoteConfigTest, FaultedFetchesNameTheReasonAndChangeNothing) {
  const auto missing_file = (dir_.path() / "absent.json").string();
  struct Case {
    std::string source;
    std::string reason;
  };
  // The cases fail at different stages: the scheme, the connection or file, the HTTP status, the
  // parser and the top-level type. /missing has no route, so the server answers 404 by itself.
  const std::vector<Case> cases = {
      {server_.Url("/missing"), "HTTP 404"},
      {server_.Url("/error"), "HTTP 500"},
      {server_.Url("/garbage"), "is not JSON"},
      {server_.Url("/array"), "not an object"},
      {services_test::UnreachableUrl("/config"), "unreachable"},
      {"file:" + missing_file, "absent.json"},
      {"ftp://127.0.0.1/config", "unsupported configuration source"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // Each case gets a new service on the same folder, so a cache written by one faulted fetch
    // would be seen by the next case and by the check after the loop.
    DesktopRemoteConfig config(Options(c.source));
    config.SetDefaults(kDefaults);
    const auto result = FetchAndWait(config);
    EXPECT_EQ(result.status, FetchStatus::Faulted);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
    EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");
  }
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(RemoteConfigTest, ServerSlowerThanTheTimeOutFaults) {
  DesktopRemoteConfig config(Options(server_.Url("/slow")));
  config.SetDefaults(kDefaults);
  // Replaces the 5 s from Options and has to come before the fetch. The gate opens only in the
  // fixture's destructor, so the answer cannot arrive in time.
  config.SetTimeout(300ms);
  const auto result = FetchAndWait(config);
  EXPECT_EQ(result.status, FetchStatus::Faulted);
  EXPECT_NE(result.reason.find("timed out"), std::string::npos) << result.reason;
  EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");
}

TEST_F(RemoteConfigTest, OfflineStartUsesTheLastActivatedValues) {
  {
    // The inner scope ends this service before the offline one is built, so the two share nothing
    // but the file on disk.
    DesktopRemoteConfig config(Options(server_.Url("/config")));
    ASSERT_TRUE(FetchAndWait(config).ok());
  }
  EXPECT_TRUE(std::filesystem::exists(CacheFile()));
  EXPECT_FALSE(std::filesystem::exists(CacheFile().string() + ".tmp"));

  DesktopRemoteConfig offline(Options(services_test::UnreachableUrl("/config")));
  offline.SetDefaults(kDefaults);
  // Read before any fetch, so the value can only come from the cache; it also wins over the
  // default set one line earlier.
  EXPECT_EQ(offline.GetString("cross_promo_img_android"), "http://127.0.0.1/promo.png");
  EXPECT_EQ(FetchAndWait(offline).status, FetchStatus::Faulted);
  EXPECT_EQ(offline.GetString("cross_promo_img_android"), "http://127.0.0.1/promo.png");
  EXPECT_EQ(offline.GetString("count"), "3");
}

TEST_F(RemoteConfigTest, UnreadableCacheIsIgnoredWithAWarning) {
  std::ofstream(CacheFile()) << "{\"cut short";
  // The capture has to exist before the service does, because the warning is expected by the time
  // SetDefaults returns.
  engine::log::LogCapture capture;
  DesktopRemoteConfig config(Options(""));
  config.SetDefaults(kDefaults);
  EXPECT_TRUE(capture.Contains("ignoring cached configuration"));
  EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");
}

TEST_F(RemoteConfigTest, FileSourcesInEveryForm) {
  const auto file = dir_.path() / "config.json";
  std::ofstream(file) << kDocument;
  for (const std::string& source :
       {"file:" + file.string(), "file://" + file.string(), "FILE://localhost" + file.string()}) {
    SCOPED_TRACE(source);
    DesktopRemoteConfig config(Options(source));
    const auto result = FetchAndWait(config);
    EXPECT_TRUE(result.ok()) << result.reason;
    EXPECT_EQ(config.GetString("count"), "3");
  }
}

TEST_F(RemoteConfigTest, CancelEndsTheFetchInFlightWithoutActivating) {
  DesktopRemoteConfig config(Options(server_.Url("/slow")));
  config.SetDefaults(kDefaults);
  auto done = std::make_shared<std::promise<FetchResult>>();
  config.FetchAndActivate([done](FetchResult r) { done->set_value(std::move(r)); });
  // Waits until the request has reached the server, so that Cancel meets a fetch in flight and not
  // one still waiting to start.
  ASSERT_TRUE(gate_.WaitArrived());
  config.Cancel();
  auto future = done->get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  // Cancelled, not Faulted, tells this end apart from a time-out.
  EXPECT_EQ(future.get().status, FetchStatus::Cancelled);
  EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");
}

TEST_F(RemoteConfigTest, DestroyingTheServiceCancelsQueuedFetches) {
  auto first = std::make_shared<std::promise<FetchResult>>();
  auto second = std::make_shared<std::promise<FetchResult>>();
  {
    DesktopRemoteConfig config(Options(server_.Url("/slow")));
    config.FetchAndActivate([first](FetchResult r) { first->set_value(std::move(r)); });
    // The first fetch is held at the gate, so this one is still queued when the scope ends. The
    // destructor has to answer both callbacks.
    config.FetchAndActivate([second](FetchResult r) { second->set_value(std::move(r)); });
    ASSERT_TRUE(gate_.WaitArrived());
  }
  EXPECT_EQ(first->get_future().get().status, FetchStatus::Cancelled);
  EXPECT_EQ(second->get_future().get().status, FetchStatus::Cancelled);
}

}  // namespace
}  // namespace services
