// `pasito run-level FILE --program TEXT [--function TEXT] [--max-seconds S]`: plays a level
// file headless with a program and prints the outcome as one JSON object (run_level.h).
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/src/commands.h"
#include "app/src/run_level.h"
#include "engine/core/log.h"

namespace app {

void RegisterRunLevelCommand(CLI::App& cli, AppOptions&, std::function<int()>& run) {
  auto request = std::make_shared<RunLevelRequest>();
  auto* sc = cli.add_subcommand(
      "run-level", "Play a sequences level file headless with a program (docs/sequences.md)");
  sc->add_option("FILE", request->file, "Level file")->required();
  sc->add_option("--program", request->program, "Main program, e.g. \"R 3{U J} F D\"")->required();
  sc->add_option("--function", request->function, "Function body, e.g. \"S L\"");
  sc->add_option("--max-seconds", request->maxSeconds, "Game time limit from GO")
      ->check(CLI::PositiveNumber);
  sc->callback([&run, request] {
    run = [request] {
      engine::log::SetConsoleLevel(engine::log::Level::Warning);
      const RunLevelOutcome outcome = RunLevel(*request);
      if (!outcome.report) {
        std::cerr << "pasito run-level: " << outcome.error << "\n";
        return outcome.exitCode ? outcome.exitCode : 2;
      }
      std::cout << outcome.report->dump() << "\n";
      return 0;
    };
  });
}

}  // namespace app
