#pragma once
// Builds the command line of `pasito` and runs the chosen subcommand.
namespace app {

int RunCommandLine(int argc, char** argv);

}  // namespace app
