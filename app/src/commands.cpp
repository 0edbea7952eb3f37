/*
 * Holds the action for `pasito` without a subcommand and the table of subcommand registrars. The
 * command line walks the table once before parsing, and the registrars store their action for
 * later. The game itself opens scene 0 in a window and stays in the window loop until that
 * returns.
 */
#include "app/src/commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/src/game_host.h"
#include "app/src/screen_size.h"
#include "app/src/startup.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace app {

int RunGame(const AppOptions& options) {
  HostOptions window;
  window.playerStore = true;
  // An empty option skips the parse and leaves the HostOptions default size. Bad text gives 2, a
  // window that fails to open gives 1.
  if (!options.window.empty() && !ParseScreenSize(options.window, window.width, window.height)) {
    std::cerr << "--window: expected WIDTHxHEIGHT, got '" << options.window << "'\n";
    return 2;
  }
  GameHost host(options, window);
  if (!host.ok()) {
    std::cerr << "pasito: cannot open the game window: " << host.error() << "\n";
    std::cerr << "pasito: the commands that need no display still work (pasito --help).\n";
    return 1;
  }
  host.Open(0);
  return host.RunWindowLoop();
}

// These signatures must match the definitions in the command files; a mismatch shows up only when
// linking.
void RegisterTextCommands(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterScreenshotCommands(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterScriptCommand(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterValidateCommand(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterRunLevelCommand(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterLayoutCheckCommand(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterShowLevelCommand(CLI::App&, AppOptions&, std::function<int()>&);
void RegisterAdSettingsCommand(CLI::App&, AppOptions&, std::function<int()>&);

const std::vector<CommandRegistrar>& AllCommands() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<CommandRegistrar> commands = {
      RegisterTextCommands,     RegisterScreenshotCommands, RegisterScriptCommand,
      RegisterValidateCommand,  RegisterRunLevelCommand,    RegisterLayoutCheckCommand,
      RegisterShowLevelCommand, RegisterAdSettingsCommand};
  return commands;
}

}  // namespace app
