#pragma once
// Options shared by every subcommand of `pasito`.
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  std::string dataDir;       // --data-dir: where the preference store lives
  std::string language;      // --lang: overrides the system language name ("Spanish")
  std::string remoteConfig;  // --remote-config: file: path or http(s): URL
  std::string commitLog;     // --commit-log: every save of the store recorded (crash tests)
};

}  // namespace app
