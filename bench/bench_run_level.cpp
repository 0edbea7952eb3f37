// Headless level runs in process, on the shipped content and against board size.
//
// BM_ShippedReferences plays every shipped sequences level (levels/1..3) with its reference
// solution through app::RunLevel, scene built and torn down included, and reports how many
// times faster than real time the runs go: the median and the slowest level (named in the
// label), on the wall clock and on the processor time the runs used.
// BM_RunLevelBoardSize plays one 20-step program (16 s of game time to the reload) on boards
// of 2 to 3,928 elements, so the cost per element can be read off: it should grow linearly.
#include <benchmark/benchmark.h>
#include <time.h>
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
#include "bench/scratch_main.h"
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

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_ShippedReferences(benchmark::State& state) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  const std::vector<Reference> levels = ShippedReferences();
  if (levels.empty()) {
    state.SkipWithError("no shipped sequences levels");
    return;
  }
  // Per level, game seconds over wall seconds and over the processor time of this thread
  // (steadier on a shared machine, where a pinned core still waits now and then).
  std::vector<std::vector<double>> wallRatios(levels.size()), cpuRatios(levels.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const double cpu = ThreadCpuSeconds();
      const auto start = std::chrono::steady_clock::now();
      const app::RunLevelOutcome out =
          app::RunLevel({levels[i].file, levels[i].main, levels[i].function, 300});
      const double wall =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const double used = ThreadCpuSeconds() - cpu;
      if (!out.report) {
        state.SkipWithError((levels[i].file + ": " + out.error).c_str());
        return;
      }
      const double seconds = (*out.report)["seconds"].get<double>();
      wallRatios[i].push_back(seconds / wall);
      cpuRatios[i].push_back(seconds / used);
    }
  }
  // Per level the best of its runs (the machine is shared), then across levels.
  auto best = [](const std::vector<std::vector<double>>& ratios) {
    std::vector<std::pair<double, std::size_t>> out;
    for (std::size_t i = 0; i < ratios.size(); ++i)
      out.emplace_back(*std::max_element(ratios[i].begin(), ratios[i].end()), i);
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto wall = best(wallRatios), cpu = best(cpuRatios);
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["median x real time"] = wall[wall.size() / 2].first;
  state.counters["slowest x real time"] = wall.front().first;
  state.counters["cpu median x"] = cpu[cpu.size() / 2].first;
  state.counters["cpu slowest x"] = cpu.front().first;
  state.SetLabel("slowest: " + std::filesystem::path(levels[wall.front().second].file)
                                   .lexically_relative(engine::Resources::Root())
                                   .string());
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

PASITO_BENCH_MAIN("run-level")
