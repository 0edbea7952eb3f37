/*
 * Follows one clip through the disk cache: made and stored on the first request, read back on the
 * second, and made again once its entry is damaged. The maker passed to CachedClip counts its
 * calls, which shows whether a clip came from the cache or was built.
 */
#include "game/core/audio/clip_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/synth.h"
#include "engine/resources/disk_cache.h"
#include "game/core/audio/game_clips.h"
#include "tests/support/temporary_cache.h"

namespace {

int made = 0;
engine::AudioClipPtr CountedClick() {
  ++made;
  return game_audio::MakeClick();
}

class ClipCache : public pasito_testing::TemporaryCache {};

TEST_F(ClipCache, ACachedClipSoundsExactlyAsMadeAndADamagedOneIsMadeAgain) {
  // The counter is a global, so it is reset before it is used.
  made = 0;
  const auto fresh = game_audio::MakeClick();
  const auto first = game_audio::CachedClip("click", CountedClick);
  const auto second = game_audio::CachedClip("click", CountedClick);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(made, 1);  // the second came from the cache
  EXPECT_EQ(second->samples(), fresh->samples());
  EXPECT_EQ(second->frequency(), engine::synth::kSampleRate);
  EXPECT_EQ(second->name(), "click");

  const auto entry = engine::DiskCache::PathOf("clip:click");
  ASSERT_TRUE(std::filesystem::exists(entry));
  // Cutting off the last four bytes leaves an entry that exists but is incomplete, which must
  // count as a miss.
  std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 4);
  const auto third = game_audio::CachedClip("click", CountedClick);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(third->samples(), fresh->samples());
  // Rewritten whole: the next run reads it again.
  EXPECT_EQ(game_audio::CachedClip("click", CountedClick)->samples(), fresh->samples());
  // The count stays at 2, so the repaired entry was read and not made a third time.
  EXPECT_EQ(made, 2);
}

}  // namespace
