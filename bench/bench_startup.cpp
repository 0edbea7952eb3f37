// Cold start to the first menu frame, headless: a new World with every scene registered, a
// headless 1280x720 display, the menu loaded (it creates the persistent managers) and one
// frame stepped and drawn. The synthesised sound clips, loaded pictures and fonts are cached
// for the life of the process, so the first run in a process is measured on its own
// (BM_StartupFirstInProcess, one iteration, registered first) before the steady state
// (BM_StartupSteadyState: what every later start costs with those caches warm).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/display.h"
#include "scenes/scene_registry.h"

namespace {

constexpr int kMenuScene = 1;

void StartToFirstMenuFrame() {
  auto world = std::make_unique<engine::World>();
  scenes::RegisterAllScenes(*world);
  engine::DisplayOptions options;
  options.width = 1280;
  options.height = 720;
  options.headless = true;
  auto display = std::make_unique<engine::Display>(options);
  if (!display->ok() || !world->LoadSceneNow(kMenuScene)) std::abort();
  world->Step();
  world.reset();  // objects go before the display they draw on
  display.reset();
}

void BM_StartupFirstInProcess(benchmark::State& state) {
  for (auto _ : state) StartToFirstMenuFrame();
}
BENCHMARK(BM_StartupFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartupSteadyState(benchmark::State& state) {
  for (auto _ : state) StartToFirstMenuFrame();
}
BENCHMARK(BM_StartupSteadyState)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // No sound card and a store of its own: a benchmark never touches the player's progress.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path store =
      std::filesystem::temp_directory_path() / ("pasito-bench-startup-" + std::to_string(getpid()));
  engine::PlayerPrefs::Open(store);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(store, ignored);
  return 0;
}
