// A headless `pasito run-level` of a 20-step program (four loops of five moves on an open
// board, 16 s of game time to the reload): the wall time of one whole run, scene built and
// torn down included. Reports steps per second and how many times faster than real time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/src/run_level.h"
#include "engine/core/log.h"

namespace {

void BM_RunLevel(benchmark::State& state) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  const auto file = std::filesystem::temp_directory_path() /
                    ("pasito-bench-level-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"palette": {"function": false},
                            "elements": [{"type": "obstacle", "cell": [0, 2]},
                                         {"type": "collectable", "cell": [3, 3]}]})";
  const app::RunLevelRequest request{file.string(), "5{R} 5{L} 5{R} 5{L}", "", 300};
  double gameSeconds = 0;
  int steps = 0;
  for (auto _ : state) {
    const app::RunLevelOutcome out = app::RunLevel(request);
    if (!out.report) {
      state.SkipWithError(out.error.c_str());
      break;
    }
    gameSeconds += (*out.report)["seconds"].get<double>();
    steps += (*out.report)["steps"].get<int>();
  }
  std::filesystem::remove(file);
  state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["x real time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RunLevel)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
