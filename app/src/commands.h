#pragma once
// Each subcommand registers itself on the command line; the one chosen sets `run`.
#include <functional>
#include <vector>

#include "app/src/app_options.h"

namespace CLI {
class App;
}

namespace app {

using CommandRegistrar =
    std::function<void(CLI::App& cli, AppOptions& options, std::function<int()>& run)>;

const std::vector<CommandRegistrar>& AllCommands();

// `pasito` without a subcommand: the game.
int RunGame(const AppOptions& options);

}  // namespace app
