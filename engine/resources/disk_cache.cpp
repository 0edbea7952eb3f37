/*
 * Stores byte payloads in one file per slot and gives them back only after checking them. Load and
 * Store both get the file from PathOf, which hashes the slot into a name under Folder(). Load
 * reads the fields in the order Store writes them, so the two must change together. A failed check
 * gives nullopt and a failed write gives false, and callers then go on without the entry. The
 * folder setting is shared by all calls and guarded by a mutex.
 */
#include "engine/resources/disk_cache.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

// Changing these bytes makes Load reject every entry written before, which is the way to retire an
// old layout.
constexpr char kMagic[8] = {'P', 'A', 'S', 'C', 'A', 'C', 'H', '1'};

// No value means the environment decides, an empty path means the cache is off, and any other path
// is used as it is.
struct Setting {
  std::mutex mutex;
  std::optional<std::filesystem::path> folder;
};
Setting& setting() {
  static Setting s;
  return s;
}

// A multiplication carries changes only towards higher bits; the shifts bring them back down, so
// every input bit can affect the low bits too.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// Lowest byte first on any machine, matching Get64.
void Put64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
std::uint64_t Get64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

std::uint64_t ContentHash(std::span<const std::uint8_t> bytes) {
  // Eight bytes at a time with a multiply-rotate step, the tail byte by byte, the length
  // folded in at the end; about as fast as reading the bytes.
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    // Shifting left by 31 and right by 33 and joining the two is a 64-bit rotation, so no bits are
    // lost before the multiplication.
    h = ((h ^ (w * 0x87c37b91114253d5ULL)) << 31 | (h ^ (w * 0x87c37b91114253d5ULL)) >> 33) *
        0x4cf5ad432745937fULL;
  }
  for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
  return Mix(h ^ bytes.size());
}

std::uint64_t ContentHash(std::string_view text) {
  return ContentHash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void DiskCache::SetFolder(std::optional<std::filesystem::path> folder) {
  std::lock_guard lock(setting().mutex);
  setting().folder = std::move(folder);
}

std::filesystem::path DiskCache::Folder() {
  {
    std::lock_guard lock(setting().mutex);
    if (setting().folder) return *setting().folder;
  }
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "pasito";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "pasito";
  return {};
}

std::filesystem::path DiskCache::PathOf(std::string_view slot) {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return {};
  char name[32];
  // Sixteen hex digits, ".bin" and the terminator take 21 of the 32 bytes. The slot itself is not
  // stored, so slots with equal hashes share a file and only the key tells them apart.
  std::snprintf(name, sizeof name, "%016llx.bin",
                static_cast<unsigned long long>(ContentHash(slot)));
  return folder / name;
}

std::optional<std::vector<std::uint8_t>> DiskCache::Load(std::string_view slot,
                                                         std::string_view key) {
  const std::filesystem::path path = PathOf(slot);
  if (path.empty()) return std::nullopt;
  // Opened at the end so that tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const auto size = static_cast<std::size_t>(in.tellg());
  // magic, key length, key, payload length, payload hash, payload
  if (size < sizeof kMagic + 24 + key.size()) return std::nullopt;
  std::vector<std::uint8_t> file(size);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(size)))
    return std::nullopt;
  // The size check above covers the magic, three 8-byte numbers and the key (42 bytes for a
  // 10-byte key), so the fixed reads below stay inside the buffer.
  const std::uint8_t* p = file.data();
  if (std::memcmp(p, kMagic, sizeof kMagic) != 0) return std::nullopt;
  p += sizeof kMagic;
  if (Get64(p) != key.size() || std::memcmp(p + 8, key.data(), key.size()) != 0)
    return std::nullopt;
  p += 8 + key.size();
  const std::uint64_t length = Get64(p);
  const std::uint64_t hash = Get64(p + 8);
  p += 16;
  // The rest of the file must match exactly, so both a cut payload and extra bytes at the end are
  // refused.
  if (length != static_cast<std::uint64_t>(file.data() + size - p)) return std::nullopt;
  std::vector<std::uint8_t> payload(p, static_cast<const std::uint8_t*>(file.data()) + size);
  if (ContentHash(payload) != hash) {
    log::Warningf("Cache entry '{}' is damaged; it is made again", path.string());
    return std::nullopt;
  }
  return payload;
}

bool DiskCache::Store(std::string_view slot, std::string_view key,
                      std::span<const std::uint8_t> payload) {
  const std::filesystem::path path = PathOf(slot);
  if (path.empty()) return false;
  std::error_code error;
  // An error here is not tested, because opening the temporary file then fails and the flush below
  // reports it.
  std::filesystem::create_directories(path.parent_path(), error);
  std::string header(kMagic, sizeof kMagic);
  Put64(header, key.size());
  header.append(key);
  Put64(header, payload.size());
  Put64(header, ContentHash(payload));
  // A name of this writer's own, renamed over the entry once complete.
  static std::atomic<unsigned> writes{0};
  // The process id separates programs and the counter separates writes within one. Staying in the
  // entry's folder keeps the rename on one file system.
  const std::filesystem::path temporary =
      path.string() + "." + std::to_string(::getpid()) + "." + std::to_string(writes++) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(payload.data()),
              static_cast<std::streamsize>(payload.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers them
    // all.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
