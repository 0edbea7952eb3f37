// `pasito script FILE`: plays an automation script headless and prints the report as JSON.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/src/commands.h"
#include "app/src/script/script_runner.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace app {

void RegisterScriptCommand(CLI::App& cli, AppOptions& options, std::function<int()>& run) {
  // The lambdas hold shares of this string, since parsing and running both happen after this
  // function has returned.
  auto file = std::make_shared<std::string>();
  auto* sc =
      cli.add_subcommand("script", "Play an automation script headless (docs/automation.md)");
  sc->add_option("FILE", *file, "Script file")->required();
  sc->callback([&run, &options, file] {
    // Parsing only stores the action; the script file is opened when the action runs.
    run = [&options, file] {
      std::ifstream in(*file, std::ios::binary);
      if (!in) {
        std::cerr << *file << ": cannot be read\n";
        return 2;
      }
      std::ostringstream text;
      text << in.rdbuf();
      // Lowered before the run, so that messages below warning level stay off the console.
      engine::log::SetConsoleLevel(engine::log::Level::Warning);
      const ScriptResult result = RunScript(options, text.str(), *file);
      std::cout << engine::json_text::Dump(result.report, 2) << "\n";
      // With code 2 the full report is still printed and its error text is repeated on stderr; a
      // report without that field gives an empty line.
      if (result.exitCode == 2) std::cerr << result.report.value("error", "") << "\n";
      return result.exitCode;
    };
  });
}

}  // namespace app
