// Headless level runs in process, on the shipped content and against board size.
//
// BM_ShippedReferences plays every shipped sequences level (levels/1..3) with its reference
// solution through app::RunLevel, scene built and torn down included, and reports how many
// times faster than real time the runs go: the median and the slowest level.
// BM_RunLevelBoardSize plays one 20-step program (16 s of game time to the reload) on boards
// of 2 to 3,928 elements, so the cost per element can be read off: it should grow linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/src/run_level.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace {

struct Reference {
  std::string file, main, function;
};

std::vector<Reference> ShippedReferences() {
  std::vector<Reference> out;
  const auto root = engine::Resources::Root() / "levels";
  for (const char* category : {"1", "2", "3"}) {
    if (!std::filesystem::exists(root / category)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / category)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const auto level = nlohmann::json::parse(in, nullptr, false);
      if (!level.is_object() || !level.contains("solution")) continue;
      const auto& s = level["solution"];
      out.push_back({entry.path().string(), s.value("main", ""), s.value("function", "")});
    }
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.file < b.file; });
  return out;
}

void BM_ShippedReferences(benchmark::State& state) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  const std::vector<Reference> levels = ShippedReferences();
  if (levels.empty()) {
    state.SkipWithError("no shipped sequences levels");
    return;
  }
  std::vector<std::vector<double>> ratios(levels.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const app::RunLevelOutcome out =
          app::RunLevel({levels[i].file, levels[i].main, levels[i].function, 300});
      const double wall =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!out.report) {
        state.SkipWithError((levels[i].file + ": " + out.error).c_str());
        return;
      }
      ratios[i].push_back((*out.report)["seconds"].get<double>() / wall);
    }
  }
  // Per level the best of its runs (the machine is shared), then across levels.
  std::vector<double> best;
  for (auto& r : ratios) best.push_back(*std::max_element(r.begin(), r.end()));
  std::sort(best.begin(), best.end());
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["median x real time"] = best[best.size() / 2];
  state.counters["slowest x real time"] = best.front();
}
BENCHMARK(BM_ShippedReferences)->Unit(benchmark::kMillisecond)->Iterations(3);

// A board of `elements` elements: obstacles in rows above the path the program walks.
std::string BoardOf(int elements) {
  nlohmann::json list = nlohmann::json::array();
  list.push_back({{"type", "collectable"}, {"cell", {3, 3}}});
  const int width = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(elements))));
  for (int i = 1; i < elements; ++i)
    list.push_back({{"type", "obstacle"}, {"cell", {i % width - width / 2, 2 + i / width}}});
  return nlohmann::json{{"palette", {{"function", false}}}, {"elements", list}}.dump();
}

void BM_RunLevelBoardSize(benchmark::State& state) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  const auto file = std::filesystem::temp_directory_path() /
                    ("pasito-bench-level-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << BoardOf(static_cast<int>(state.range(0)));
  const app::RunLevelRequest request{file.string(), "5{R} 5{L} 5{R} 5{L}", "", 300};
  double gameSeconds = 0;
  for (auto _ : state) {
    const app::RunLevelOutcome out = app::RunLevel(request);
    if (!out.report) {
      state.SkipWithError(out.error.c_str());
      break;
    }
    gameSeconds += (*out.report)["seconds"].get<double>();
  }
  std::filesystem::remove(file);
  state.counters["x real time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunLevelBoardSize)
    ->Arg(2)
    ->Arg(262)
    ->Arg(1004)
    ->Arg(3928)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
