#pragma once
// Where the analytics and remote-configuration services send and fetch: the collector
// address and the remote-configuration source, read from config/services.json in the
// content, plus the data directory their local files live in. The app may override the
// source (--remote-config), the collector (--collector) and the data directory (--data-dir)
// before the first scene starts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct ServiceSettings {
  static constexpr std::string_view kFile = "config/services.json";

  std::string collectorUrl;  // empty: events stay in the local log
  std::string remoteConfig;  // empty: no server, the cached and default values apply
  // Empty: the services have nowhere of the player's to write and stay off.
  std::filesystem::path dataDirectory;

  // Reads `text` (named `name` in messages). Problems are logged with the file and field and
  // leave that field at its default.
  static ServiceSettings Parse(std::string_view text, std::string_view name);
  // The content's file with the app's overrides applied. The data directory is the
  // overridden one, else the directory of the preference store when it is a file.
  static ServiceSettings Current();

  // Called by the app before the first scene starts; nullopt removes the override.
  static void OverrideRemoteConfig(std::optional<std::string> source);
  static void OverrideCollector(std::optional<std::string> address);
  static void OverrideDataDirectory(std::optional<std::filesystem::path> directory);
};
