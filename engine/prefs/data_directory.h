#pragma once
// Where the game keeps what it writes for the player (preferences, local records).
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/pasito when that is an absolute path, else $HOME/.local/share/pasito, else
// the password database's home. Empty when no home can be found at all.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
