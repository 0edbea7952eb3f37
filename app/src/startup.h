#pragma once
// What every run of `pasito` does before its first frame: the preference store, the device
// language, the content root.
#include "app/src/app_options.h"

namespace engine {
class DesktopDeviceInfo;
}

namespace app {

// `device` is the one the game runs on (GameHost owns it).
void ApplyOptions(const AppOptions& options, engine::DesktopDeviceInfo& device);

}  // namespace app
