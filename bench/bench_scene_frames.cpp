// One software-rendered frame (a whole World::Step with drawing and present) of the game's own
// scenes on the shipped content, headless, at 1280x720 (arg 0) and 1920x1080 (arg 1):
// - BM_FrameSequencesMidRun: a shipped functions level with a full board, its reference
//   program running (frames from 0.3 s after GO on);
// - BM_FrameEndOfLevelOverlay: the same level won, the victory overlay up (translucent full
//   screen, rotating confetti);
// - BM_FrameMenuWithRatingPopup: the menu on a later start, the rating popup open.
// Each repetition builds its scene afresh; the frames are timed one by one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/src/game_host.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/program_placement.h"
#include "game/sequences/program_text.h"

namespace {

// A functions level of stage 1 (a board full of elements) and its reference program.
constexpr int kCategory = 3, kStage = 1, kLevel = 0, kSequencesScene = 5, kMenuScene = 1;
constexpr int kFrames = 40;

std::filesystem::path data;

std::unique_ptr<app::GameHost> Host(int arg) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  app::AppOptions options;
  options.dataDir = data.string();
  app::HostOptions host;
  host.headless = true;
  host.width = arg ? 1920 : 1280;
  host.height = arg ? 1080 : 720;
  return std::make_unique<app::GameHost>(options, host);
}

void TimeFrames(benchmark::State& state, app::GameHost& game) {
  // Every frame drawn: the figure is what drawing a frame costs, not whether it can be skipped.
  game.world().System<engine::RenderSystem>().skipUnchangedFrames = false;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.world().Step();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// Opens the level and starts its reference program; false when that is not possible.
bool StartReferenceRun(app::GameHost& game, bool& won) {
  engine::PlayerPrefs::SetInt("CurrentCategory", kCategory);
  engine::PlayerPrefs::SetInt("CurrentTematica", kStage);
  engine::PlayerPrefs::SetInt("CurrentLevel", kLevel);
  game.Open(kSequencesScene);
  game.RunFor(1.0);
  std::ifstream in(engine::Resources::Root() / "levels" / std::to_string(kCategory) /
                   std::to_string(kStage) / "00.json");
  const auto level = nlohmann::json::parse(in, nullptr, false);
  if (!level.is_object()) return false;
  const auto& solution = level["solution"];
  const auto parsed =
      Sequences::ParseProgram(solution.value("main", ""), solution.value("function", ""));
  auto* manager = Sequences::GameManager::current();
  auto* hub = Sequences::EventManager::current();
  if (!parsed.ok() || !manager || !hub) return false;
  if (Sequences::PlaceProgram(*manager, parsed.program)) return false;
  hub->GoalReach.Subscribe([&won] { won = true; });
  game.RunFor(0.2);
  manager->GO();
  return true;
}

void BM_FrameSequencesMidRun(benchmark::State& state) {
  auto game = Host(static_cast<int>(state.range(0)));
  bool won = false;
  if (!game->ok() || !StartReferenceRun(*game, won)) {
    state.SkipWithError("the level could not be started");
    return;
  }
  game->RunFor(0.3);
  TimeFrames(state, *game);
}

void BM_FrameEndOfLevelOverlay(benchmark::State& state) {
  auto game = Host(static_cast<int>(state.range(0)));
  bool won = false;
  if (!game->ok() || !StartReferenceRun(*game, won)) {
    state.SkipWithError("the level could not be started");
    return;
  }
  game->world().RunUntil([&won] { return won; }, 120);
  if (!won) {
    state.SkipWithError("the reference program did not win");
    return;
  }
  game->RunFor(0.5);  // the overlay has faded in
  TimeFrames(state, *game);
}

void BM_FrameMenuWithRatingPopup(benchmark::State& state) {
  auto game = Host(static_cast<int>(state.range(0)));
  if (!game->ok()) {
    state.SkipWithError("no display");
    return;
  }
  engine::PlayerPrefs::SetInt("PP_TRIEDSHOW", 1);  // not the first start: the popup shows
  engine::PlayerPrefs::SetInt("PP_NoShow", 0);
  game->Open(kMenuScene);
  game->RunFor(1.0);
  TimeFrames(state, *game);
}

#define PASITO_FRAME_BENCH(name)   \
  BENCHMARK(name)                  \
      ->Arg(0)                     \
      ->Arg(1)                     \
      ->UseManualTime()            \
      ->Iterations(kFrames)        \
      ->Repetitions(5)             \
      ->ReportAggregatesOnly(true) \
      ->Unit(benchmark::kMillisecond)
PASITO_FRAME_BENCH(BM_FrameSequencesMidRun);
PASITO_FRAME_BENCH(BM_FrameEndOfLevelOverlay);
PASITO_FRAME_BENCH(BM_FrameMenuWithRatingPopup);

}  // namespace

int main(int argc, char** argv) {
  // A store and a cache of the benchmark's own, never the player's.
  data =
      std::filesystem::temp_directory_path() / ("pasito-bench-frames-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  setenv("XDG_CACHE_HOME", (data / "cache").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return 0;
}
