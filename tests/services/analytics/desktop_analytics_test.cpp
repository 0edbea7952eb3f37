/*
 * Tests desktop analytics from logging an event to its delivery over HTTP. LogEvent checks an
 * event against the limits and stores it in an on-disk log; an upload round then posts pending
 * events to the collector in batches, retries with growing delays and marks what was accepted. A
 * local fake collector plays the receiving side, and an injected sleep function records the
 * delays. Since the log lives in the data directory, a second service on the same directory stands
 * for a restart of the app.
 */
#include "services/analytics/desktop_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/analytics/event_limits.h"
#include "services/analytics/event_log.h"
#include "services/analytics/event_uploader.h"
#include "tests/services/loopback_server.h"
#include "tests/services/temp_dir.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using services_test::LoopbackServer;
using services_test::TempDir;

// A collector that refuses (503) until told to accept, and remembers every request.
class FakeCollector {
 public:
  FakeCollector() {
    server_.server().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while the test thread reads the lists, so every
      // access to the shared state takes this lock.
      std::lock_guard lock(mutex_);
      auto body = nlohmann::json::parse(req.body);
      if (!accepting_) {
        // Refused bodies are kept as well, so a test can compare event ids between a failed
        // attempt and the later successful one.
        refused_.push_back(body);
        res.status = 503;
        return;
      }
      accepted_.push_back(body);
      res.status = 200;
    });
  }
  std::string url() const { return server_.Url("/collect"); }
  void Accept(bool on) {
    std::lock_guard lock(mutex_);
    accepting_ = on;
  }
  // Every accepted event, in arrival order.
  std::vector<nlohmann::json> AcceptedEvents() {
    std::lock_guard lock(mutex_);
    std::vector<nlohmann::json> out;
    for (const auto& batch : accepted_)
      for (const auto& e : batch["events"]) out.push_back(e);
    return out;
  }
  std::vector<nlohmann::json> RefusedBatches() {
    std::lock_guard lock(mutex_);
    return refused_;
  }
  std::size_t RequestCount() {
    std::lock_guard lock(mutex_);
    return accepted_.size() + refused_.size();
  }

 private:
  LoopbackServer server_;
  std::mutex mutex_;
  bool accepting_ = false;
  std::vector<nlohmann::json> accepted_;
  std::vector<nlohmann::json> refused_;
};

// Takes the place of real waiting: each delay is noted and the call returns at once, so retries
// cost no test time. The function from Fn keeps a pointer to this object, which must therefore
// outlive the service or uploader using it.
struct RecordedSleeps {
  std::mutex mutex;
  std::vector<std::chrono::milliseconds> delays;
  std::function<void(std::chrono::milliseconds)> Fn() {
    return [this](std::chrono::milliseconds d) {
      std::lock_guard lock(mutex);
      delays.push_back(d);
    };
  }
};

AnalyticsOptions Options(const TempDir& dir, std::string collector = {}) {
  AnalyticsOptions o;
  o.data_dir = dir.path();
  o.collector_url = std::move(collector);
  // Three attempts, a first delay of 100 ms and a cap of 150 ms. The second delay would double to
  // 200 ms, so a failing round waits 100 and then 150 ms.
  o.retry = RetryPolicy{3, 100ms, 150ms};
  o.request_timeout = 2s;
  return o;
}

// Bounds the wait, so a stuck upload fails the test instead of hanging it. ADD_FAILURE is used
// because the ASSERT macros return without a value and do not compile in a function with a result;
// the caller therefore carries on with a default result.
UploadResult FlushAndWait(DesktopAnalytics& analytics) {
  auto future = analytics.Flush();
  if (future.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "flush did not finish";
    return {};
  }
  return future.get();
}

std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e["name"].get<std::string>());
  return out;
}

TEST(RetryPolicy, DelaysDoubleUpToTheCap) {
  const RetryPolicy policy{6, 100ms, 500ms};
  EXPECT_EQ(policy.DelayBeforeRetry(1), 100ms);
  EXPECT_EQ(policy.DelayBeforeRetry(2), 200ms);
  EXPECT_EQ(policy.DelayBeforeRetry(3), 400ms);
  // Doubling would give 800 ms here, which the cap cuts to 500.
  EXPECT_EQ(policy.DelayBeforeRetry(4), 500ms);
  // Uncapped, 100 ms doubled 39 times is about 5.5e13 ms, too much for 32 bits, so the cap must
  // also hold for large retry numbers.
  EXPECT_EQ(policy.DelayBeforeRetry(40), 500ms);
}

TEST(DesktopAnalytics, DependencyCheckCompletesOnAWorkerThread) {
  TempDir dir;
  DesktopAnalytics analytics(Options(dir));
  std::promise<std::pair<DependencyStatus, std::thread::id>> done;
  analytics.CheckDependencies([&](DependencyStatus status) {
    done.set_value({status, std::this_thread::get_id()});
  });
  auto future = done.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  const auto [status, thread] = future.get();
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(DesktopAnalytics, UnusableDataDirectoryFailsTheCheckAndEventsAreReported) {
  TempDir dir;
  const auto blocked = dir.path() / "not_a_dir";
  // The temporary stream closes at the end of this statement, so an ordinary file already occupies
  // the path when the service tries to use it as a directory.
  std::ofstream(blocked) << "a file where the data directory should be";
  engine::log::LogCapture capture;
  AnalyticsOptions options;
  options.data_dir = blocked;
  DesktopAnalytics analytics(options);
  std::promise<DependencyStatus> done;
  analytics.CheckDependencies([&](DependencyStatus s) { done.set_value(s); });
  auto future = done.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  EXPECT_NE(future.get(), DependencyStatus::Available);

  analytics.LogEvent("ANR", "count", "1");
  EXPECT_TRUE(capture.Contains("event 'ANR' not sent"));
}

TEST(DesktopAnalytics, InvalidCollectorAddressFailsTheCheck) {
  TempDir dir;
  // The directory itself is usable, so only the address, which is not HTTP, can make the check
  // fail.
  DesktopAnalytics analytics(Options(dir, "ftp://example.invalid/collect"));
  std::promise<DependencyStatus> done;
  analytics.CheckDependencies([&](DependencyStatus s) { done.set_value(s); });
  auto future = done.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(future.get(), DependencyStatus::UnavailableInvalid);
}

TEST(DesktopAnalytics, StoresTimeNameAndParametersInOrder) {
  TempDir dir;
  auto options = Options(dir);
  // A fixed clock makes the stored time exact: 1,700,000,000 seconds and 123 ms after the epoch is
  // 2023-11-14 22:13:20.123 UTC, the text expected in the JSON below.
  options.now = [] { return std::chrono::system_clock::time_point(1'700'000'000'123ms); };
  DesktopAnalytics analytics(options);
  analytics.LogEvent("low_memory", {{"memory", "4"}, {"model", "Pixel Ñ"}, {"action", "none"}});
  analytics.LogEvent("ANR", "count", "2");

  const auto events = analytics.event_log()->All();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "low_memory");
  EXPECT_EQ(events[0].time_ms, 1'700'000'000'123);
  EXPECT_EQ(events[0].parameters, (std::vector<EventParameter>{
                                      {"memory", "4"}, {"model", "Pixel Ñ"}, {"action", "none"}}));
  EXPECT_EQ(events[1].name, "ANR");
  // Both events carry the same time from the fixed clock, so only the sequence number can tell
  // their order.
  EXPECT_LT(events[0].seq, events[1].seq);
  EXPECT_NE(events[0].id, events[1].id);
  EXPECT_FALSE(events[0].delivered);

  const auto batch = nlohmann::json::parse(BatchToJson({events[0]}));
  EXPECT_EQ(batch["events"][0]["time"], "2023-11-14T22:13:20.123Z");
  // The non-ASCII letter has to survive both the storage and the JSON encoding.
  EXPECT_EQ(batch["events"][0]["params"][1]["value"], "Pixel Ñ");
}

TEST(DesktopAnalytics, EventsOverTheLimitsAreLoggedAndNeverSent) {
  // One letter plus 39 more is exactly 40 characters, the longest name allowed; the cases below
  // add one more character to get 41.
  const std::string name40 = "a" + std::string(39, 'b');
  std::string hundred_chars;
  // This letter takes two bytes in UTF-8, so the value is 100 characters but 200 bytes. It is
  // accepted only if the limit counts characters.
  for (int i = 0; i < 100; ++i) hundred_chars += "é";
  std::vector<EventParameter> twenty_five;
  for (int i = 0; i < 25; ++i) twenty_five.push_back({"p" + std::to_string(i), "v"});
  auto twenty_six = twenty_five;
  twenty_six.push_back({"p25", "v"});

  struct Case {
    std::string name;
    std::vector<EventParameter> params;
    std::string reason;  // empty: the event is valid and stored
  };
  const std::vector<Case> cases = {
      {name40, {}, ""},
      {"level_end", twenty_five, ""},
      {"level_end", {{"text", hundred_chars}}, ""},
      {name40 + "c", {}, "longer than 40 characters"},
      {"", {}, "event name is empty"},
      {"1st_event", {}, "does not start with a letter"},
      {"_private", {}, "does not start with a letter"},
      {"level-end", {}, "other than letters, digits and underscore"},
      {"level end", {}, "other than letters, digits and underscore"},
      {"level_end", twenty_six, "26 parameters, at most 25"},
      {"level_end", {{name40 + "x", "v"}}, "parameter name"},
      {"level_end", {{"9lives", "v"}}, "parameter name '9lives' does not start with a letter"},
      {"level_end", {{"", "v"}}, "parameter name is empty"},
      {"level_end", {{"text", hundred_chars + "é"}}, "value of parameter 'text' is longer"},
  };

  TempDir dir;
  FakeCollector collector;
  collector.Accept(true);
  DesktopAnalytics analytics(Options(dir, collector.url()));
  std::size_t valid = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.reason);
    // A new capture for each case keeps a message logged by an earlier case from satisfying this
    // one.
    engine::log::LogCapture capture;
    analytics.LogEvent(c.name, c.params);
    if (c.reason.empty()) {
      ++valid;
      EXPECT_FALSE(capture.Contains("not sent"));
    } else {
      EXPECT_TRUE(capture.Contains("event '" + c.name + "' not sent"));
      EXPECT_TRUE(capture.Contains(c.reason));
    }
  }
  EXPECT_TRUE(FlushAndWait(analytics).ok);
  // Three cases have an empty reason, so the log and the collector must each end up with three
  // events; a rejected event that was stored anyway would show here.
  EXPECT_EQ(analytics.event_log()->All().size(), valid);
  EXPECT_EQ(collector.AcceptedEvents().size(), valid);
}

TEST(DesktopAnalytics, CollectorDownThenUpDeliversEveryEventOnceInOrderAcrossARestart) {
  TempDir dir;
  FakeCollector collector;
  // Declared outside the inner scope so that it outlives the service whose worker calls the sleep
  // function.
  RecordedSleeps sleeps;
  {
    auto options = Options(dir, collector.url());
    options.sleep = sleeps.Fn();
    DesktopAnalytics analytics(options);
    analytics.LogEvent("e1", "n", "1");
    analytics.LogEvent("e2", "n", "2");
    analytics.LogEvent("e3", "n", "3");
    const auto result = FlushAndWait(analytics);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("HTTP 503"), std::string::npos) << result.error;
    // A failed round must leave its events pending, or the next run would have nothing to deliver.
    EXPECT_EQ(analytics.event_log()->PendingCount(), 3u);
  }  // the "app" quits while the collector is down
  {
    // Logging an event can start a round of its own, so the number of delays is not fixed. Only
    // their values are checked: 100 ms, then 200 ms capped to 150.
    std::lock_guard lock(sleeps.mutex);
    ASSERT_FALSE(sleeps.delays.empty());
    for (auto d : sleeps.delays) EXPECT_TRUE(d == 100ms || d == 150ms) << d.count();
  }
  ASSERT_FALSE(collector.RefusedBatches().empty());
  // The first refused batch starts with the oldest event, e1; its id is compared with the
  // delivered one after the restart.
  const std::string first_id = collector.RefusedBatches().front()["events"][0]["id"];

  collector.Accept(true);
  {
    auto options = Options(dir, collector.url());
    // Four events with at most two per request need several requests, for example e1 and e2, then
    // e3 and e4, so the order is also checked across batches.
    options.batch_size = 2;
    DesktopAnalytics analytics(options);
    analytics.LogEvent("e4", "n", "4");
    EXPECT_TRUE(FlushAndWait(analytics).ok);
    EXPECT_EQ(analytics.event_log()->PendingCount(), 0u);
  }
  const auto accepted = collector.AcceptedEvents();
  EXPECT_EQ(Names(accepted), (std::vector<std::string>{"e1", "e2", "e3", "e4"}));
  ASSERT_FALSE(accepted.empty());
  EXPECT_EQ(accepted[0]["id"], first_id);  // the same event keeps its id across attempts

  const auto requests = collector.RequestCount();
  {
    DesktopAnalytics analytics(Options(dir, collector.url()));
    // With nothing pending, a flush still succeeds, and the unchanged request count below shows
    // that it contacts nobody.
    EXPECT_TRUE(FlushAndWait(analytics).ok);
  }
  EXPECT_EQ(collector.RequestCount(), requests);  // nothing delivered twice
}

// The whole retry schedule of one delivery round against a collector that stays down: the
// configured number of attempts, the configured delays between them, nothing after the last.
// (The uploader itself, so no round that a logged event starts on its own can mix in.)
TEST(EventUploader, ACollectorThatStaysDownGetsEveryConfiguredAttemptWithItsDelays) {
  TempDir dir;
  FakeCollector collector;
  RecordedSleeps sleeps;
  auto log = EventLog::Open(dir.path());
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(log->Append(1, "e1", {}));
  EventUploader uploader(*log, collector.url(), RetryPolicy{4, 100ms, 250ms}, 50, 2s, sleeps.Fn());
  // Stays false throughout, so the round ends only when its attempts run out.
  const std::atomic<bool> stop{false};
  const UploadResult result = uploader.DeliverPending(stop);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(collector.RefusedBatches().size(), 4u);
  EXPECT_TRUE(collector.AcceptedEvents().empty());
  // Four attempts have three gaps: 100, 200, then 400 capped to 250. A fourth entry would mean a
  // pointless wait after the last attempt.
  EXPECT_EQ(sleeps.delays, (std::vector<std::chrono::milliseconds>{100ms, 200ms, 250ms}));
  EXPECT_EQ(log->PendingCount(), 1u);
}

TEST(DesktopAnalytics, CorruptEventLogIsMovedAsideAndANewOneStarted) {
  TempDir dir;
  // These bytes lack the header that every SQLite database starts with, so the file cannot be
  // opened as a log.
  std::ofstream(dir.path() / "events.sqlite") << std::string(4096, 'x');
  // Must exist before the service, because the move is reported while the constructor runs.
  engine::log::LogCapture capture;
  DesktopAnalytics analytics(Options(dir));
  EXPECT_TRUE(capture.Contains("moved to"));
  analytics.LogEvent("ANR", "count", "1");
  ASSERT_NE(analytics.event_log(), nullptr);
  // The new log has to take events in the same run, without a restart.
  EXPECT_EQ(analytics.event_log()->All().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "events.sqlite.corrupt"));
}

}  // namespace
}  // namespace services
