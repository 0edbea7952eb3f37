/*
 * Assembles the settings in layers: built-in defaults, then the content's JSON file, then the
 * overrides held in static variables here. Current repeats this on each call, so an override
 * affects only settings read after it was set. Parse returns usable settings even for bad text:
 * the problem is logged and the defaults stand.
 */
#include "game/analytics/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"

namespace {

// nullopt means no override, while an optional holding an empty string does replace the file's
// value, for example to clear the collector address.
std::optional<std::string> remote_config_override;
std::optional<std::string> collector_override;
std::optional<std::filesystem::path> data_directory_override;

// `out` must already hold the default: a missing field leaves it untouched without a message, and
// a field of another type leaves it untouched with an error.
void ReadString(const nlohmann::json& document, const char* field, std::string_view name,
                std::string* out) {
  auto it = document.find(field);
  if (it == document.end()) return;
  if (!it->is_string()) {
    engine::log::Errorf("{}: field '{}' must be a string; using \"{}\"", name, field, *out);
    return;
  }
  *out = it->get<std::string>();
}

}  // namespace

ServiceSettings ServiceSettings::Parse(std::string_view text, std::string_view name) {
  ServiceSettings settings;
  const auto parsed = engine::json_text::Parse(text);
  const nlohmann::json& document = parsed.value;
  if (!parsed.ok()) {
    engine::log::Errorf("{}: not valid JSON ({}); services use their defaults", name, parsed.error);
    return settings;
  }
  if (!document.is_object()) {
    engine::log::Errorf("{}: expected a JSON object; services use their defaults", name);
    return settings;
  }
  ReadString(document, "collectorUrl", name, &settings.collectorUrl);
  ReadString(document, "remoteConfig", name, &settings.remoteConfig);
  return settings;
}

ServiceSettings ServiceSettings::Current() {
  ServiceSettings settings;
  if (auto text = engine::Resources::LoadText(kFile)) {
    settings = Parse(*text, kFile);
  } else {
    engine::log::Warningf("{}: not found in the content; services use their defaults", kFile);
  }
  if (remote_config_override) settings.remoteConfig = *remote_config_override;
  if (collector_override) settings.collectorUrl = *collector_override;
  // An explicit directory wins over the store's, and with neither the path stays empty. For a
  // store file at saves/prefs.json the directory is saves.
  if (data_directory_override) {
    settings.dataDirectory = *data_directory_override;
  } else if (const auto& store = engine::PlayerPrefs::Store(); store.persistent()) {
    settings.dataDirectory = store.file().parent_path();
  }
  return settings;
}

void ServiceSettings::OverrideRemoteConfig(std::optional<std::string> source) {
  remote_config_override = std::move(source);
}

void ServiceSettings::OverrideCollector(std::optional<std::string> address) {
  collector_override = std::move(address);
}

void ServiceSettings::OverrideDataDirectory(std::optional<std::filesystem::path> directory) {
  data_directory_override = std::move(directory);
}
