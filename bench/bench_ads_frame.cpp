// What the ad framework costs a frame: the sequences scene on a shipped level, headless and
// software-rendered at 1280x720, with the ads running (arg 1: the network back-end started, a
// banner wanted and drawn, the full-screen formats loaded and kept loaded) against the same
// scene with the ads manager switched off and no ad screen (arg 0). Each repetition builds the
// scene afresh; the frames are timed one by one. The target: arg 1 at most 5 % above arg 0.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/src/game_host.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/ads_manager.h"
#include "services/ads/ad_device.h"

namespace {

constexpr int kCategory = 1, kStage = 0, kLevel = 0, kSequencesScene = 5;
constexpr int kFrames = 60;

std::filesystem::path data;

void BM_FrameSequencesWithAds(benchmark::State& state) {
  const bool ads = state.range(0) != 0;
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  services::ads::AdDevice::Reset();
  app::AppOptions options;
  options.dataDir = data.string();
  app::HostOptions host;
  host.headless = true;
  auto game = std::make_unique<app::GameHost>(options, host);
  // Past the ad-free first minutes, so banners and interstitials are served.
  engine::PlayerPrefs::SetInt(Vantora::AdsManager::PLAYED_TIME_PPKEY, 400);
  engine::PlayerPrefs::SetInt("CurrentCategory", kCategory);
  engine::PlayerPrefs::SetInt("CurrentTematica", kStage);
  engine::PlayerPrefs::SetInt("CurrentLevel", kLevel);
  game->Open(kSequencesScene);
  Vantora::AdsManager* manager = Vantora::AdsManager::Instance();
  if (!manager) {
    state.SkipWithError("no ads manager");
    return;
  }
  if (!ads) {
    manager->SetEnabled(false);
    if (auto* screen = game->world().FindByPath("AdScreen")) screen->SetActive(false);
  }
  game->RunFor(2.0);  // the network starts, the formats load
  if (ads) {
    manager->ShowBanner(false);
    game->RunFor(1.0);
    if (!manager->IsBannerShowing()) {
      state.SkipWithError("no banner on screen");
      return;
    }
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game->world().Step();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

BENCHMARK(BM_FrameSequencesWithAds)
    ->ArgName("ads")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A store of the benchmark's own, never the player's.
  data = std::filesystem::temp_directory_path() / ("pasito-bench-ads-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  setenv("XDG_CACHE_HOME", (data / "cache").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return 0;
}
