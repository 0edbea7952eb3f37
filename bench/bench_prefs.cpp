// Cost of the durable commit the game makes after every progress write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/scratch_main.h"
#include "engine/prefs/preference_store.h"

namespace {

// Keys wrap after twelve levels (level 12 writes level:0 again), so the store stops growing and a
// save costs about the same however many iterations run.
void BM_SetIntThenSave(benchmark::State& state) {
  const auto dir = bench::Scratch() / "store";
  {
    // The inner block ends the store's lifetime before its folder is deleted.
    auto store = engine::PreferenceStore::Open(dir);
    int level = 0;
    for (auto _ : state) {
      store->SetInt("category:1,tematica:0,level:" + std::to_string(level++ % 12), 1);
      benchmark::DoNotOptimize(store->Save());
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetIntThenSave);

// Looks up a key known to be present, number 42 of 96, without touching the disk.
void BM_GetInt(benchmark::State& state) {
  auto store = engine::PreferenceStore::OpenInMemory();
  for (int i = 0; i < 96; ++i) store->SetInt("category:1,tematica:0,level:" + std::to_string(i), 1);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("category:1,tematica:0,level:42"));
}
BENCHMARK(BM_GetInt);

}  // namespace

PASITO_BENCH_MAIN("prefs")
