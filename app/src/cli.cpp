/*
 * Turns the argument vector into one AppOptions record and one callable, then runs that callable.
 * The global options are declared first, then every registrar from AllCommands adds its
 * subcommand, whose callback stores the work to do while parsing is under way. The work itself
 * starts only after parsing has succeeded and a requested ad simulation has been installed. The
 * result is the callable's own code, the parser's code, or 2 when the simulation cannot be loaded.
 */
#include "app/src/cli.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "app/src/app_options.h"
#include "app/src/commands.h"
#include "engine/core/log.h"
#include "services/ads/ad_device.h"

namespace app {

int RunCommandLine(int argc, char** argv) {
  CLI::App cli{"Pasito: a learning game about the first ideas of programming"};
  cli.set_version_flag("--version", std::string("Pasito ") + PASITO_VERSION);
  AppOptions options;
  cli.add_option("--data-dir", options.dataDir, "Folder of the saved progress")->type_name("DIR");
  cli.add_option("--lang", options.language, "System language name, e.g. Spanish")
      ->type_name("NAME");
  cli.add_option("--remote-config", options.remoteConfig,
                 "Remote configuration file: or http(s): URL")
      ->type_name("URL");
  cli.add_option("--collector", options.collector,
                 "Analytics collector address (http or https) instead of the content's")
      ->type_name("URL");
  cli.add_option("--ads-sim", options.adsSim,
                 "What the simulated ad networks do: fill rates, latencies, errors, seed")
      ->type_name("FILE");
  cli.add_option("--country", options.country,
                 "Country code for this run instead of the locale's, e.g. RU")
      ->type_name("CODE");
  cli.add_option("--consent", options.consent, "Answers of the ad consent service (JSON)")
      ->type_name("FILE");
  cli.add_flag("--ads-debug", options.adsDebug, "Show the on-screen ad log");
  cli.add_option("--window", options.window,
                 "Size of the game window, WIDTHxHEIGHT (default 1280x720; a window larger "
                 "than the screen is made to fit it)")
      ->type_name("WxH");
  cli.add_option("--commit-log", options.commitLog,
                 "Record every save of the progress store in FILE (crash tests)")
      ->type_name("FILE");

  std::function<int()> chosen;
  // The registrars' callbacks keep references to `options` and `chosen`, so both must outlive the
  // parse and the final call.
  for (const auto& registerCommand : AllCommands()) registerCommand(cli, options, chosen);
  // Zero is allowed so that a bare `pasito` reaches the game below.
  cli.require_subcommand(0, 1);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive as exceptions; exit prints their text and gives 0 for them.
    return cli.exit(e);
  }
  if (!options.adsSim.empty()) {
    auto simulation = services::ads::LoadAdSimulation(options.adsSim);
    if (!simulation.simulation) {
      std::cerr << "pasito: " << simulation.error << "\n";
      return 2;
    }
    // Installed before the command runs, so that its ad device starts with these settings.
    services::ads::AdDevice::Reset(*simulation.simulation);
  }
  if (!chosen) chosen = [&] { return RunGame(options); };
  return chosen();
}

}  // namespace app
