// What the ad framework costs a frame: the sequences scene on a shipped level, headless and
// software-rendered at 1280x720, with the ads running (arg 1: the network back-end started, a
// banner wanted and drawn, the full-screen formats loaded and kept loaded) against the same
// scene with the ads manager switched off and no ad screen (arg 0). The target: arg 1 at most
// 5 % above arg 0.
//
// Frames are timed one by one, on the wall clock and on the process's processor clock (which
// also counts the networks' callback threads); the counters are the medians over the frames,
// so a frame held up by another process on a shared core does not move the figure.
//
// A difference of a few per cent drowns in the drift between runs on a shared machine, so the
// figure to quote is BM_FrameSequencesAdsOnOffInterleaved's extra_cpu_pct (below):
//   taskset -c 7 build/bench/bench/bench_ads_frame
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/src/game_host.h"
#include "bench/scratch_main.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "game/AdsManager/ads_manager.h"
#include "services/ads/ad_device.h"

namespace {

constexpr int kCategory = 1, kStage = 0, kLevel = 0, kSequencesScene = 5;
constexpr int kFrames = 120;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The sequences scene on a fresh store, with or without the ads; null (and `error` set) when
// the scene cannot be brought to the state to measure.
std::unique_ptr<app::GameHost> Scene(bool ads, std::string& error, bool drawEveryFrame = true) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  services::ads::AdDevice::Reset();
  app::AppOptions options;
  options.dataDir = bench::Scratch().string();
  app::HostOptions host;
  host.headless = true;
  auto game = std::make_unique<app::GameHost>(options, host);
  // A frame that shows what the screen shows already is not drawn: an idle scene costs next
  // to nothing either way. Drawing every frame measures the frames a child's moves make.
  game->world().System<engine::RenderSystem>().skipUnchangedFrames = !drawEveryFrame;
  // Past the ad-free first minutes, so banners and interstitials are served.
  engine::PlayerPrefs::SetInt(Vantora::AdsManager::PLAYED_TIME_PPKEY, 400);
  engine::PlayerPrefs::SetInt("CurrentCategory", kCategory);
  engine::PlayerPrefs::SetInt("CurrentTematica", kStage);
  engine::PlayerPrefs::SetInt("CurrentLevel", kLevel);
  game->Open(kSequencesScene);
  Vantora::AdsManager* manager = Vantora::AdsManager::Instance();
  if (!manager) {
    error = "no ads manager";
    return nullptr;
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
      error = "no banner on screen";
      return nullptr;
    }
  }
  return game;
}

struct FrameTimes {
  std::vector<double> wall, cpu;
};

void StepTimed(app::GameHost& game, FrameTimes& times) {
  const double cpu = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  game.world().Step();
  const auto end = std::chrono::steady_clock::now();
  times.cpu.push_back(ProcessCpuSeconds() - cpu);
  times.wall.push_back(std::chrono::duration<double>(end - start).count());
}

void BM_FrameSequencesWithAds(benchmark::State& state) {
  std::string error;
  auto game = Scene(state.range(0) != 0, error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  FrameTimes times;
  for (auto _ : state) {
    StepTimed(*game, times);
    state.SetIterationTime(times.wall.back());
  }
  state.counters["wall_median_ms"] = Median(times.wall) * 1e3;
  state.counters["cpu_median_ms"] = Median(times.cpu) * 1e3;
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

// The same figure without the drift between runs: one scene with the ads running, its frames
// in blocks that alternate between the ad framework at work and the ad framework stopped (the
// back-end's and the watchdog's per-frame work switched off, the ad screen hidden; the
// manager itself has no per-frame work). The first frame after each switch is not timed. Each
// iteration is one pair of blocks, the order swapped every pair; the counters are the medians
// of the frames of each side and the median over the pairs of on/off, as an excess in per cent.
// drawn:1 draws every frame (the frames a child's moves make; the target's case), drawn:0 runs
// as the game does, where an idle scene's unchanged frames are not drawn at all.
constexpr int kBlockFrames = 16;

void SetAdFrameworkRunning(app::GameHost& game, bool running) {
  for (auto* component :
       Vantora::AdsManager::Instance()->gameObject().GetComponents<engine::Component>())
    if (!dynamic_cast<Vantora::AdsManager*>(component)) component->SetEnabled(running);
  if (auto* screen = game.world().FindByPath("AdScreen", /*includeInactive=*/true))
    screen->SetActive(running);
}

void BM_FrameSequencesAdsOnOffInterleaved(benchmark::State& state) {
  std::string error;
  auto game = Scene(true, error, /*drawEveryFrame=*/state.range(0) != 0);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  FrameTimes side[2];
  std::vector<double> cpuRatio, wallRatio;
  bool onFirst = false;
  for (auto _ : state) {
    FrameTimes block[2];
    double pairWall = 0.0;
    for (bool on : {onFirst, !onFirst}) {
      SetAdFrameworkRunning(*game, on);
      game->world().Step();
      for (int i = 0; i < kBlockFrames; ++i) {
        StepTimed(*game, block[on]);
        pairWall += block[on].wall.back();
      }
    }
    onFirst = !onFirst;
    state.SetIterationTime(pairWall);
    cpuRatio.push_back(Median(block[1].cpu) / Median(block[0].cpu));
    wallRatio.push_back(Median(block[1].wall) / Median(block[0].wall));
    for (int s = 0; s < 2; ++s) {
      side[s].cpu.insert(side[s].cpu.end(), block[s].cpu.begin(), block[s].cpu.end());
      side[s].wall.insert(side[s].wall.end(), block[s].wall.begin(), block[s].wall.end());
    }
  }
  SetAdFrameworkRunning(*game, true);
  game->world().Step();
  if (!Vantora::AdsManager::Instance()->IsBannerShowing() ||
      !game->world().FindByPath("AdScreen/Banner")) {
    state.SkipWithError("the banner went away during the run");
    return;
  }
  state.counters["off_cpu_ms"] = Median(side[0].cpu) * 1e3;
  state.counters["on_cpu_ms"] = Median(side[1].cpu) * 1e3;
  state.counters["extra_cpu_pct"] = (Median(cpuRatio) - 1.0) * 100.0;
  state.counters["extra_wall_pct"] = (Median(wallRatio) - 1.0) * 100.0;
}

BENCHMARK(BM_FrameSequencesAdsOnOffInterleaved)
    ->ArgName("drawn")
    ->Arg(1)  // every frame drawn
    ->Arg(0)  // as the game runs: unchanged frames skipped
    ->UseManualTime()
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

PASITO_BENCH_MAIN("ads")
