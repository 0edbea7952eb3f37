// Start-up, measured the way a player meets it: a fresh process per run.
//
// BM_StartupFreshProcess spawns this program again with --one-start: the child loads every
// library, builds a World with every scene registered, opens a headless 1280x720 display,
// loads the menu (it creates the persistent managers: sound, data, ads...), steps and draws
// one frame, and exits. The time is from the spawn to the child's exit. The disk cache is a
// folder of the benchmark's own, made warm by one untimed start (what every start after the
// very first one meets); BM_StartupFreshProcessEmptyCache empties it before every run (the
// very first start after installing).
// BM_RunLevelCommand does the same for a whole `pasito run-level` of a shipped level.
// BM_StartupSteadyState is every later start inside one process (process caches warm).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/scratch_main.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/display.h"
#include "engine/resources/resources.h"
#include "scenes/scene_registry.h"

extern char** environ;

namespace {

constexpr int kMenuScene = 1;
std::string self;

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

// Runs `args` to its end; the seconds from the spawn to the exit, and the processor time the
// child used (the steadier figure on a shared machine, where a pinned core is not a quiet one).
struct ProcessTime {
  double wall = -1, cpu = 0;
};
ProcessTime TimeProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  ProcessTime t;
  t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  t.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) t.wall = -1;
  return t;
}

void EmptyCache() {
  std::error_code ignored;
  std::filesystem::remove_all(bench::Scratch() / "cache", ignored);
}

void TimeStarts(benchmark::State& state, bool emptyCache) {
  if (!emptyCache) TimeProcess({self, "--one-start"});
  for (auto _ : state) {
    if (emptyCache) EmptyCache();
    const ProcessTime t = TimeProcess({self, "--one-start"});
    if (t.wall < 0) {
      state.SkipWithError("the start failed");
      return;
    }
    state.SetIterationTime(t.wall);
    state.counters["cpu_ms"] = t.cpu * 1000;
  }
}

void BM_StartupFreshProcess(benchmark::State& state) {
  TimeStarts(state, false);
}
// One process per repetition; the median of the repetitions is the figure.
#define PASITO_PROCESS_BENCH(name, runs) \
  BENCHMARK(name)                        \
      ->UseManualTime()                  \
      ->Iterations(1)                    \
      ->Repetitions(runs)                \
      ->ReportAggregatesOnly(true)       \
      ->Unit(benchmark::kMillisecond)
PASITO_PROCESS_BENCH(BM_StartupFreshProcess, 21);

void BM_StartupFreshProcessEmptyCache(benchmark::State& state) {
  TimeStarts(state, true);
}
PASITO_PROCESS_BENCH(BM_StartupFreshProcessEmptyCache, 11);

#ifdef PASITO_EXECUTABLE
void BM_RunLevelCommand(benchmark::State& state) {
  const std::string level = (engine::Resources::Root() / "levels/1/0/00.json").string();
  const std::string data = (bench::Scratch() / "data").string();
  const std::vector<std::string> command = {
      PASITO_EXECUTABLE, "--data-dir", data, "run-level", level, "--program", "J J U"};
  TimeProcess(command);  // the cache warm, as after any earlier run
  for (auto _ : state) {
    const ProcessTime t = TimeProcess(command);
    if (t.wall < 0) {
      state.SkipWithError("run-level failed");
      return;
    }
    state.SetIterationTime(t.wall);
    state.counters["cpu_ms"] = t.cpu * 1000;
  }
}
PASITO_PROCESS_BENCH(BM_RunLevelCommand, 21);
#endif

void BM_StartupSteadyState(benchmark::State& state) {
  StartToFirstMenuFrame();
  for (auto _ : state) StartToFirstMenuFrame();
}
BENCHMARK(BM_StartupSteadyState)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // No sound card, a store and a cache of its own: a benchmark never touches the player's
  // progress or cache. Children inherit both through the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc == 2 && std::strcmp(argv[1], "--one-start") == 0) {
    engine::PlayerPrefs::Open(std::getenv("PASITO_BENCH_DATA"));
    StartToFirstMenuFrame();
    std::fflush(nullptr);
    _exit(0);
  }
  self = std::filesystem::canonical("/proc/self/exe").string();
  return bench::Main(argc, argv, "startup", [] {
    const auto data = bench::Scratch() / "data";
    std::filesystem::create_directories(data);
    setenv("PASITO_BENCH_DATA", data.c_str(), 1);
    engine::PlayerPrefs::Open(data);
  });
}
