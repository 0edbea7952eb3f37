#pragma once
// Results that are slow to make and never change for the same input (rasterised pictures, the
// synthesised music) kept on disk between runs, under the user's cache folder:
// $XDG_CACHE_HOME/pasito, else ~/.cache/pasito. SetFolder points it elsewhere (tests, tools,
// benchmarks); an empty folder switches it off.
//
// An entry lives in one file per `slot` (what it is: a picture at one size, the music) and
// records the full `key` it was made for (the source's size and content hash among it). A
// read gives nothing unless the file is whole, its key is the asked one and its payload hash
// matches, so a stale, truncated or corrupt entry is simply made again and overwritten.
// Writes go to a temporary file renamed into place, so concurrent runs never see half an entry.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A fast 64-bit hash of bytes, to recognise content (not for security).
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes);
std::uint64_t ContentHash(std::string_view text);

class DiskCache {
 public:
  static void SetFolder(std::optional<std::filesystem::path> folder);
  // The folder in use; empty when the cache is off (no home folder, or switched off).
  static std::filesystem::path Folder();

  static std::optional<std::vector<std::uint8_t>> Load(std::string_view slot, std::string_view key);
  // False when the entry could not be written (the run goes on without it).
  static bool Store(std::string_view slot, std::string_view key,
                    std::span<const std::uint8_t> payload);
  // The file that holds `slot` (for tests and diagnostics).
  static std::filesystem::path PathOf(std::string_view slot);
};

}  // namespace engine
