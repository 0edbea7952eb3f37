#pragma once
// Desktop equivalents of the phone-side bridges the ad framework offers game code (nothing in
// this app calls them): a shared-preferences store in a key-value file of its own, the
// data-processing options of one mediated network (recorded by the ad simulation), and the
// mediated-networks consent hook (backends/mediated_networks_user_consent.h).
#include <filesystem>
#include <string>
#include <vector>

namespace Vantora {

namespace Utils {
class AndroidNativeSharedPreferences {
 public:
  static constexpr const char* kFileName = "shared_preferences.json";
  // The folder of the file; empty (the default) uses the services' data directory.
  static void SetDirectory(std::filesystem::path directory);
  static std::string GetSharedPreference(const std::string& key, const std::string& defaultValue);
  static void SetSharedPreference(const std::string& key, const std::string& value);
};
}  // namespace Utils

namespace AudienceNetwork {
class AdSettings {
 public:
  static void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions);
  static void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions,
                                       int country, int state);
};
}  // namespace AudienceNetwork

}  // namespace Vantora
