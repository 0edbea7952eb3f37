#pragma once
// Options shared by every subcommand of `pasito`.
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  std::string dataDir;       // --data-dir: where the preference store lives
  std::string language;      // --lang: overrides the system language name ("Spanish")
  std::string remoteConfig;  // --remote-config: file: path or http(s): URL
  std::string collector;     // --collector: http(s) address the analytics upload goes to
  std::string adsSim;        // --ads-sim: what the simulated ad networks do
  std::string country;       // --country: the country code instead of the locale's
  std::string consent;       // --consent: the consent service's answers (JSON file)
  bool adsDebug = false;     // --ads-debug: the on-screen ad log
  std::string commitLog;     // --commit-log: every save of the store recorded (crash tests)
  std::string window;        // --window: the game window's size ("1024x768"), or the default
};

}  // namespace app
