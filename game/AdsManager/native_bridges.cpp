/*
 * Keeps string preferences in one JSON object on disk, and records data-processing options on the
 * simulated ad device. Each preference call takes the same mutex, works out the path and parses
 * the file afresh, so no values are cached between calls. The helpers do not lock; they rely on
 * the caller holding the mutex.
 */
#include "game/AdsManager/native_bridges.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "game/analytics/service_settings.h"
#include "services/ads/ad_device.h"

namespace Vantora {

namespace Utils {
namespace {

std::mutex& Mutex() {
  // Built on first use, so a call made during static initialisation still finds a constructed
  // mutex.
  static std::mutex mutex;
  return mutex;
}
std::filesystem::path& Directory() {
  static std::filesystem::path directory;
  return directory;
}
// A directory that was set wins over the services' one. If both are empty the result is an empty
// path, which makes reads return the default and writes do nothing.
std::filesystem::path File() {
  const std::filesystem::path dir =
      Directory().empty() ? ServiceSettings::Current().dataDirectory : Directory();
  return dir.empty() ? std::filesystem::path() : dir / AndroidNativeSharedPreferences::kFileName;
}

nlohmann::json Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened, as before the first write, counts as empty without a log line;
  // only unusable content is reported.
  if (!in) return nlohmann::json::object();
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = engine::json_text::Parse(text.str());
  if (!parsed.ok() || !parsed.value.is_object()) {
    engine::log::Error("Shared preferences: " + file.string() + " is not a JSON object (" +
                       parsed.error + "); starting empty");
    return nlohmann::json::object();
  }
  return parsed.value;
}

}  // namespace

void AndroidNativeSharedPreferences::SetDirectory(std::filesystem::path directory) {
  std::lock_guard lock(Mutex());
  Directory() = std::move(directory);
}

std::string AndroidNativeSharedPreferences::GetSharedPreference(const std::string& key,
                                                                const std::string& defaultValue) {
  std::lock_guard lock(Mutex());
  const auto file = File();
  if (file.empty()) return defaultValue;
  const nlohmann::json values = Read(file);
  auto it = values.find(key);
  // A value that is present but not a string is treated like a missing key.
  return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void AndroidNativeSharedPreferences::SetSharedPreference(const std::string& key,
                                                         const std::string& value) {
  std::lock_guard lock(Mutex());
  const auto file = File();
  if (file.empty()) return;
  // The whole object is loaded first so that the other keys survive the rewrite.
  nlohmann::json values = Read(file);
  values[key] = value;
  // Written aside and renamed, so a crash never leaves half a file.
  const auto temporary = file.string() + ".tmp";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << engine::json_text::Dump(values);
    // On a failed write the function returns early, leaving the previous preferences file in
    // place.
    if (!out) {
      engine::log::Error("Shared preferences: cannot write " + temporary);
      return;
    }
  }
  // With an error code the rename reports failure through the log instead of throwing.
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) engine::log::Error("Shared preferences: cannot replace " + file.string());
}

}  // namespace Utils

namespace AudienceNetwork {

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options) {
  // Country and state are stored as absent, which also clears any pair set by an earlier call to
  // the other overload.
  services::ads::AdDevice::Get().dataProcessingOptions = {options, std::nullopt, std::nullopt};
}

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                          int state) {
  services::ads::AdDevice::Get().dataProcessingOptions = {options, country, state};
}

}  // namespace AudienceNetwork

}  // namespace Vantora
