// The winning programs a hint follows, searched for every shipped sequences level (what the
// hint button's worker thread does once per level): the time of each level's search, the
// slowest level named. The search never runs on the main loop; this says how long a child
// may wait at most before a first hint can be given.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/scratch_main.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/core/level_catalog.h"
#include "game/sequences/hint.h"
#include "game/sequences/level_file.h"

namespace {

void BM_HintSolutionsOfEveryShippedLevel(benchmark::State& state) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  std::vector<std::pair<std::string, Sequences::LevelData>> levels;
  for (int category = 1; category <= 3; ++category)
    for (int stage = 0; stage < 8; ++stage)
      for (const std::string& file : LevelCatalog::LevelFiles(category, stage)) {
        auto read = Sequences::ReadLevelFile(file);
        if (read.ok()) levels.emplace_back(file, read.level);
      }
  if (levels.empty()) {
    state.SkipWithError("no shipped levels (run from the repository root)");
    return;
  }
  double slowest = 0;
  std::string slowestFile;
  for (auto _ : state) {
    for (const auto& [file, level] : levels) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(Sequences::HintSolutions(level));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (ms > slowest) {
        slowest = ms;
        slowestFile = file;
      }
    }
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["slowest ms"] = slowest;
  state.SetLabel("slowest: " + slowestFile);
}

BENCHMARK(BM_HintSolutionsOfEveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

PASITO_BENCH_MAIN("hint")
