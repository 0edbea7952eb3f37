#pragma once
// What every run of `pasito` does before its first frame: the preference store, the device
// language, the content root.
#include "app/src/app_options.h"

namespace app {

void ApplyOptions(const AppOptions& options);

}  // namespace app
