#include "app/src/commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/src/startup.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace app {

int RunGame(const AppOptions& options) {
  ApplyOptions(options);
  // Until the window lands the game starts as a headless smoke run of the engine.
  engine::World world;
  world.RunFor(1.0);
  engine::log::Infof("Pasito {}: headless run of {} frames", PASITO_VERSION,
                     world.clock().frameCount);
  return 0;
}

void RegisterTextCommands(CLI::App&, AppOptions&, std::function<int()>&);

const std::vector<CommandRegistrar>& AllCommands() {
  static const std::vector<CommandRegistrar> commands = {RegisterTextCommands};
  return commands;
}

}  // namespace app
