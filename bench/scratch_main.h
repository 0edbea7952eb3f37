#pragma once
// The main every benchmark program shares: the benchmarks run with a scratch folder of their
// own under the temporary folder, and the disk cache (XDG_CACHE_HOME) inside it, so that no
// benchmark reads or writes the player's progress or cache. Child processes inherit the
// environment. The folder goes when the benchmarks are done.
//
//   PASITO_BENCH_MAIN("frames")                  // instead of BENCHMARK_MAIN()
//   int main(int argc, char** argv) {            // or, with work before the benchmarks run
//     return bench::Main(argc, argv, "startup", [] { /* e.g. open a store in Scratch() */ });
//   }
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace bench {

// The running program's scratch folder: "<temp>/pasito-bench-<name>-<pid>".
inline std::filesystem::path& Scratch() {
  static std::filesystem::path folder;
  return folder;
}

inline int Main(int argc, char** argv, const char* name,
                const std::function<void()>& beforeBenchmarks = {}) {
  Scratch() = std::filesystem::temp_directory_path() /
              (std::string("pasito-bench-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(Scratch());
  ::setenv("XDG_CACHE_HOME", (Scratch() / "cache").c_str(), 1);
  if (beforeBenchmarks) beforeBenchmarks();
  benchmark::Initialize(&argc, argv);
  const bool unknownArguments = benchmark::ReportUnrecognizedArguments(argc, argv);
  if (!unknownArguments) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Scratch(), ignored);
  return unknownArguments ? 1 : 0;
}

}  // namespace bench

#define PASITO_BENCH_MAIN(name)           \
  int main(int argc, char** argv) {       \
    return bench::Main(argc, argv, name); \
  }
