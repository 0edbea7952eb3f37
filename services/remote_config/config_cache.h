#pragma once
// The last activated configuration on disk, so a start without network still has the
// values the previous run activated.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace services {

inline constexpr const char* kRemoteConfigCacheFile = "remote_config.json";

// Nothing when there is no cache yet; a cache that cannot be read is logged and ignored.
std::optional<std::map<std::string, std::string>> LoadConfigCache(
    const std::filesystem::path& file);

// Writes a temporary file next to `file`, flushes it to disk and renames it over `file`,
// so a crash leaves either the old cache or the new one, never half of one.
bool SaveConfigCache(const std::filesystem::path& file,
                     const std::map<std::string, std::string>& values);

}  // namespace services
