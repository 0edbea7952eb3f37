// `pasito validate-content`: plays every shipped level the way a child would, headless, and
// prints a table; exits non-zero when any level fails.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/src/commands.h"
#include "app/src/game_host.h"
#include "app/src/run_level.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "game/basic_coding/validation.h"
#include "game/core/level_catalog.h"
#include "game/sequences/level_file.h"

namespace app {
namespace {

int RunValidateContent(const AppOptions& options) {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  AppOptions own = options;
  // The validation stores progress: it works on a store of its own, never the player's.
  const auto data =
      std::filesystem::temp_directory_path() / ("pasito-validate-" + std::to_string(::getpid()));
  own.dataDir = data.string();
  HostOptions host;
  host.headless = true;
  host.display = false;
  int failures = 0, levels = 0;
  const auto start = std::chrono::steady_clock::now();
  {
    GameHost game(own, host);
    if (!game.ok()) {
      std::cerr << "validate-content: no headless display: " << game.error() << "\n";
      return 1;
    }
    std::printf("%-8s %-5s %-5s %-7s %s\n", "category", "stage", "level", "result", "detail");
    for (int stage = 0; stage < 8; ++stage) {
      const int count = LevelCatalog::LevelCount(0, stage);
      for (int level = 0; level < count; ++level) {
        const auto result = BasicCoding::ValidateLevel(game.world(), stage, level);
        ++levels;
        if (!result.ok) ++failures;
        std::printf("%-8d %-5d %-5d %-7s %s\n", 0, stage, level, result.ok ? "victory" : "FAILED",
                    result.message.c_str());
      }
    }
  }
  std::filesystem::remove_all(data);

  // Categories 1 to 3: each level's reference solution, played in the real sequences scene.
  for (int category = 1; category <= 3; ++category) {
    for (int stage = 0; stage < 8; ++stage) {
      const auto files = LevelCatalog::LevelFiles(category, stage);
      for (std::size_t level = 0; level < files.size(); ++level) {
        ++levels;
        const auto read = Sequences::ReadLevelFile(files[level]);
        std::string result = "FAILED", detail;
        if (!read.ok()) {
          detail = *read.error;
        } else if (!read.level.solution) {
          detail = files[level] + ": solution: missing";
        } else {
          RunLevelRequest request;
          request.file = (engine::Resources::Root() / files[level]).string();
          request.program = read.level.solution->main;
          request.function = read.level.solution->function;
          const RunLevelOutcome outcome = RunLevel(request);
          if (!outcome.report) {
            detail = files[level] + ": " + outcome.error;
          } else {
            const auto& report = *outcome.report;
            result = report.value("result", "?");
            detail = fmt::format("{}: {} steps, {:.2f} s", files[level], report.value("steps", 0),
                                 report.value("seconds", 0.0));
          }
        }
        if (result != "victory") ++failures;
        std::printf("%-8d %-5d %-5zu %-7s %s\n", category, stage, level,
                    result == "victory" ? "victory" : result.c_str(), detail.c_str());
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d levels, %d failed, %.1f s\n", levels, failures, seconds);
  return failures == 0 ? 0 : 1;
}

}  // namespace

void RegisterValidateCommand(CLI::App& cli, AppOptions& options, std::function<int()>& run) {
  auto* sc = cli.add_subcommand("validate-content", "Play every shipped level headless");
  sc->callback([&run, &options] { run = [&options] { return RunValidateContent(options); }; });
}

}  // namespace app
