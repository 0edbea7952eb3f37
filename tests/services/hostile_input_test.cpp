// What a hostile or broken server can send the game: remote configurations and pictures that
// are huge, endless, slow, malformed, deeply nested, out of range, or picture bombs of every
// format. Each is refused with a reason, within 10 s and 150 MB of memory, and changes nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "services/download/picture_download.h"
#include "services/remote_config/config_cache.h"
#include "services/remote_config/desktop_remote_config.h"
#include "tests/services/loopback_server.h"
#include "tests/services/peak_memory.h"
#include "tests/services/temp_dir.h"
#include "tests/services/test_pictures.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
// 150 MiB, or 157286400 bytes, held against the growth of the peak and not against the whole size
// of the process.
constexpr std::size_t kMemoryBound = 150u << 20;
constexpr auto kTimeBound = 10s;

// A body that never ends, sent in pieces as long as the client reads.
void Endless(httplib::Response& res, const char* type) {
  // The provider is called again as long as it returns true, and it never tells the sink that it
  // is done, so the body has no last chunk. Only a failed write, once the client has gone, ends
  // it.
  res.set_chunked_content_provider(type, [](std::size_t, httplib::DataSink& sink) {
    const std::string chunk(64 * 1024, ' ');
    return sink.write(chunk.data(), chunk.size());
  });
}

// One byte now and then: never silent long enough for a stalled-connection check.
void Dripping(httplib::Response& res, const char* type, std::atomic<bool>* stop) {
  // At one byte every 20 ms a client that waits 2 s has about 100 bytes, far from any size limit,
  // so only a limit on the whole time can end such a fetch. The flag is read before each sleep,
  // which lets the fixture end the body within one turn.
  res.set_chunked_content_provider(type, [stop](std::size_t, httplib::DataSink& sink) {
    if (stop->load()) return false;
    std::this_thread::sleep_for(20ms);  // the server's pace, not a test's wait
    return sink.write("[", 1);
  });
}

class HostileServer : public ::testing::Test {
 protected:
  HostileServer() {
    auto& s = server_.server();
    const auto text = [&s](const std::string& path, std::string body) {
      s.Get(path, [body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
      });
    };
    // 2u << 20 is 2097152 letters, twice the 1048576 bytes named in the expected reason. The
    // document is otherwise valid JSON, so its size is its only defect.
    text("/huge", "{\"a\": \"" + std::string(2u << 20, 'x') + "\"}");
    text("/malformed", R"({"cross_promo_img_android": "http://x/)");
    // The 60000 opening and closing brackets balance, so this is valid JSON of about 120 KB: under
    // the size limit, and refused for its depth alone.
    text("/deep", R"({"a":)" + std::string(60000, '[') + std::string(60000, ']') + "}");
    // The grammar allows 1e400, but a double ends near 1.8e308, so the fault appears only when the
    // number is converted.
    text("/out-of-range", R"({"n": 1e400})");
    // 0xC3 opens a two-byte UTF-8 sequence and 0x28 is no continuation byte, so the string is
    // invalid although its quotes and braces are in order.
    text("/not-utf8", "{\"cross_promo_img_android\": \"\xc3\x28\"}");
    s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      Endless(res, "application/json");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      Dripping(res, "application/json", &stop_);
    });
    s.Get("/endless.png",
          [](const httplib::Request&, httplib::Response& res) { Endless(res, "image/png"); });
    s.Get("/slow.png", [this](const httplib::Request&, httplib::Response& res) {
      Dripping(res, "image/png", &stop_);
    });
    for (const auto& [name, bytes] : services_test::PictureBombs()) {
      // The handler keeps its own copy of the bytes, because the list from PictureBombs is gone
      // once this loop ends.
      s.Get("/bomb/" + Slug(name), [bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "application/octet-stream");
      });
    }
  }
  ~HostileServer() override {
    // Raised before Stop, so that a body still dripping ends at its next turn while the server's
    // thread is being joined.
    stop_ = true;
    server_.Stop();
  }

  // Makes a picture's name fit for a URL path. The routes and the picture test both go through it,
  // so they must keep using the same rule: "svg" stays as it is, and a comma followed by a space
  // becomes two dashes.
  static std::string Slug(std::string name) {
    for (char& c : name)
      if (c == ' ' || c == ',') c = '-';
    return name;
  }

  FetchResult Fetch(const std::string& source) {
    DesktopRemoteConfig config({source, dir_.path(), 2s});
    config.SetDefaults({{"cross_promo_img_android", "DEFAULT"}});
    std::promise<FetchResult> done;
    auto future = done.get_future();
    config.FetchAndActivate([&done](FetchResult r) { done.set_value(std::move(r)); });
    if (future.wait_for(kTimeBound) != std::future_status::ready) return {};
    const FetchResult result = future.get();
    // /malformed and /not-utf8 carry this very key, so a document that was activated in part would
    // show here in place of the default.
    EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");
    return result;
  }

  // Handlers hold a pointer to this flag. Members are destroyed in reverse order, so it has to
  // stay declared before server_.
  std::atomic<bool> stop_{false};
  services_test::TempDir dir_;
  services_test::LoopbackServer server_;
};

TEST_F(HostileServer, RemoteConfigurationsAreRefusedInBoundedTimeAndMemory) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/huge", "larger than 1048576 bytes"},
      {"/endless", "larger than 1048576 bytes"},
      {"/slow", "timed out"},
      {"/malformed", "is not JSON"},
      {"/deep", "nested deeper than 64 levels"},
      {"/out-of-range", "number overflow"},
      {"/not-utf8", "is not JSON"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    // Made anew for each case, which resets the high-water mark. The server runs in this same
    // process, so the memory it uses to send the body counts towards the bound too.
    const services_test::PeakMemory memory;
    const auto start = Clock::now();
    const FetchResult result = Fetch(server_.Url(path));
    EXPECT_LT(Clock::now() - start, kTimeBound);
    EXPECT_LT(memory.Growth(), kMemoryBound);
    EXPECT_EQ(result.status, FetchStatus::Faulted);
    EXPECT_NE(result.reason.find(reason), std::string::npos) << result.reason;
  }
  // The seven cases share one folder, so a single look at the end shows that none of them wrote a
  // cache.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / kRemoteConfigCacheFile));
}

TEST_F(HostileServer, ADamagedCacheIsIgnoredAtStart) {
  for (const std::string& text : std::vector<std::string>{
           R"({"n": 1e400})", R"({"a":)" + std::string(60000, '[') + std::string(60000, ']') + "}",
           std::string("{\"a\": \"\xff\"}")}) {
    SCOPED_TRACE(text.substr(0, 20));
    // Opening the file truncates what the previous round left, and the temporary stream closes at
    // the end of this statement, so the text is on disk before the service is built.
    std::ofstream(dir_.path() / kRemoteConfigCacheFile, std::ios::binary) << text;
    DesktopRemoteConfig config({"", dir_.path(), 2s});
    config.SetDefaults({{"cross_promo_img_android", "DEFAULT"}});
    EXPECT_EQ(config.GetString("cross_promo_img_android"), "DEFAULT");
    // "n" has no default, so an empty answer shows that the 1e400 in the first cache was not taken
    // over.
    EXPECT_EQ(config.GetString("n"), "");
  }
}

TEST_F(HostileServer, PictureBombsOfEveryFormatAreRefusedBeforeAnyDecoding) {
  // Only the names are used here. The bytes under test come back from the server, under the route
  // made from the same slug.
  for (const auto& [name, bytes] : services_test::PictureBombs()) {
    SCOPED_TRACE(name);
    const services_test::PeakMemory memory;
    const auto start = Clock::now();
    const PictureDownload result = DownloadPicture(server_.Url("/bomb/" + Slug(name)));
    EXPECT_LT(Clock::now() - start, kTimeBound);
    EXPECT_LT(memory.Growth(), kMemoryBound);
    EXPECT_EQ(result.error, DownloadError::NotAPicture) << result.message;
    // Refused by what the file declares, before a decoder was handed the bytes.
    EXPECT_EQ(result.message.find("not a readable picture"), std::string::npos) << result.message;
    EXPECT_TRUE(result.bytes.empty());
  }
}

TEST_F(HostileServer, EndlessAndSlowPicturesStopAtTheirLimits) {
  PictureOptions options;
  // In one second /slow.png delivers about 50 bytes and must end as a network error, whereas
  // /endless.png has to reach the size limit before the time-out to be reported as too large.
  options.timeout = 1s;
  const std::vector<std::pair<std::string, DownloadError>> cases = {
      {"/endless.png", DownloadError::TooLarge},
      {"/slow.png", DownloadError::Network},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    const auto start = Clock::now();
    const PictureDownload result = DownloadPicture(server_.Url(path), options);
    EXPECT_LT(Clock::now() - start, kTimeBound);
    EXPECT_EQ(result.error, error) << result.message;
  }
}

}  // namespace
}  // namespace services
