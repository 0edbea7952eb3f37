/*
 * Tests an on-disk cache that keeps one file per slot and gives an entry back only when its key
 * matches and its bytes are whole. Entries go in through Store and come out through Load, while
 * the fixture's file helpers go around the cache to read or damage a slot's file directly. The
 * folder is set through static calls and so is shared by the whole process, which is why tests set
 * it before relying on it.
 */
#include "engine/resources/disk_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temporary_cache.h"

namespace {

using engine::DiskCache;

class DiskCacheTest : public pasito_testing::TemporaryCache {
 protected:
  // A view, not a copy: the string must outlive the call that uses it. A temporary passed inside
  // the Store call lives just long enough.
  static std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
  }
  std::string ReadFile() {
    std::ifstream in(DiskCache::PathOf("slot"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteFile(const std::string& text) {
    std::ofstream(DiskCache::PathOf("slot"), std::ios::binary | std::ios::trunc) << text;
  }
};

TEST_F(DiskCacheTest, AnEntryComesBackOnlyForItsOwnKey) {
  const std::string payload(1000, 'x');
  ASSERT_TRUE(DiskCache::Store("slot", "file a|12 bytes|hash 1", Bytes(payload)));
  const auto back = DiskCache::Load("slot", "file a|12 bytes|hash 1");
  ASSERT_TRUE(back);
  EXPECT_EQ(std::string(back->begin(), back->end()), payload);
  // The same slot made from a changed source is stale: nothing comes back.
  EXPECT_FALSE(DiskCache::Load("slot", "file a|12 bytes|hash 2"));
  // The right key under another slot name finds nothing, so both must match.
  EXPECT_FALSE(DiskCache::Load("other slot", "file a|12 bytes|hash 1"));
  // A new entry replaces the stale one, and no temporary file is left behind.
  ASSERT_TRUE(DiskCache::Store("slot", "file a|12 bytes|hash 2", Bytes("new")));
  EXPECT_TRUE(DiskCache::Load("slot", "file a|12 bytes|hash 2"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(DiskCacheTest, DamagedEntriesReadAsMissing) {
  const std::string key = "key";
  ASSERT_TRUE(DiskCache::Store("slot", key, Bytes(std::string(256, 'p'))));
  const std::string whole = ReadFile();
  // Each function takes the good entry by value, so every case starts from whole bytes and damage
  // does not add up. The cases cover wrong lengths in both directions, changed content and files
  // that were never entries.
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
      {"empty", [](std::string) { return std::string(); }},
      {"truncated", [](std::string s) { return s.substr(0, s.size() - 1); }},
      {"header only", [](std::string s) { return s.substr(0, 30); }},
      {"longer", [](std::string s) { return s + "!"; }},
      {"payload byte flipped",
       [](std::string s) {
         // Flips a single bit and keeps the length, so a check of the size alone would miss it.
         s[s.size() - 10] ^= 0x20;
         return s;
       }},
      {"magic changed",
       [](std::string s) {
         s[0] = 'X';
         return s;
       }},
      {"not an entry", [](std::string) { return std::string("hello, this is some other file"); }},
  };
  for (const auto& [what, damage] : damages) {
    WriteFile(damage(whole));
    EXPECT_FALSE(DiskCache::Load("slot", key)) << what;
  }
  // The good bytes, written back the same way, load again. This shows that the damage caused the
  // misses, not the rewriting of the file.
  WriteFile(whole);
  EXPECT_TRUE(DiskCache::Load("slot", key));
}

TEST_F(DiskCacheTest, OffOrUnwritableFolderStoresNothingAndTheRunGoesOn) {
  // An empty path turns the cache off, unlike nullopt, which goes back to the default folder.
  DiskCache::SetFolder(std::filesystem::path());
  EXPECT_FALSE(DiskCache::Store("slot", "key", Bytes("x")));
  EXPECT_FALSE(DiskCache::Load("slot", "key"));
  // Linux lets nobody create folders directly in /proc, not even root, so this fails whichever
  // user runs the tests.
  DiskCache::SetFolder("/proc/pasito-cannot-write-here");
  EXPECT_FALSE(DiskCache::Store("slot", "key", Bytes("x")));
  EXPECT_FALSE(DiskCache::Load("slot", "key"));
}

TEST(DiskCacheFolder, FollowsXdgCacheHomeThenHome) {
  // Drops any folder set earlier, so that Folder() works it out from the environment. It must do
  // so on each call, as the variables change between the two checks.
  DiskCache::SetFolder(std::nullopt);
  // Copied into strings because a later setenv may make the pointer from getenv invalid.
  const std::string savedXdg = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CACHE_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(DiskCache::Folder(), std::filesystem::path("/tmp/xdg/pasito"));
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", "/home/child", 1);
  EXPECT_EQ(DiskCache::Folder(), std::filesystem::path("/home/child/.cache/pasito"));
  setenv("HOME", savedHome.c_str(), 1);
  if (savedXdg.empty())
    unsetenv("XDG_CACHE_HOME");
  else
    setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
}

}  // namespace
