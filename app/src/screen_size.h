#pragma once
// "WIDTHxHEIGHT" as the command line gives screen and window sizes.
#include <string>

namespace app {

// True, with the size, for two whole numbers from 1 to 8192 ("1280x720").
bool ParseScreenSize(const std::string& text, int& width, int& height);

}  // namespace app
