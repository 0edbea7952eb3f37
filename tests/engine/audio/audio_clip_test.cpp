/*
 * Builds clips from raw samples and from WAV files and checks their length, their channel layout
 * and how failures are reported. A failure must show twice: as an empty result or false, and as a
 * log message naming the clip or the path. Tests that need files put them in a TempDir, which
 * deletes them when the test ends.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/wav_file.h"
#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test programs running side by side apart. Within one process
// the name is the same each time, so only one may be alive at once: the first to go deletes the
// directory.
class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("pasito_audio_" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

}  // namespace

TEST(AudioClip, LengthIsFramesOverSampleRate) {
  // `samples` counts all channels together: 44100 samples in stereo are 22050 frames, which last
  // 0.5 s at 44100 Hz. No samples at all still make a valid clip, of length 0.
  struct Case {
    std::size_t samples;
    int rate, channels;
    float length;
  } cases[] = {
      {44100, 44100, 1, 1.f}, {44100, 44100, 2, 0.5f}, {11025, 22050, 1, 0.5f}, {0, 44100, 1, 0.f}};
  for (const auto& c : cases) {
    auto clip = AudioClip::FromSamples("c", std::vector<float>(c.samples), c.rate, c.channels);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), c.length) << c.samples << " @ " << c.rate << "/" << c.channels;
  }
}

TEST(AudioClip, RejectsSampleLayoutsThatMakeNoSenseAndNamesTheClip) {
  log::LogCapture capture;
  // Three samples cannot be split into whole stereo frames, and a rate of zero gives no length.
  EXPECT_FALSE(AudioClip::FromSamples("odd", std::vector<float>(3), 44100, 2));
  EXPECT_FALSE(AudioClip::FromSamples("norate", std::vector<float>(4), 0, 1));
  EXPECT_TRUE(capture.Contains("'odd'"));
  EXPECT_TRUE(capture.Contains("'norate'"));
}

TEST(AudioClip, WavRoundTripKeepsLengthAndShape) {
  TempDir dir;
  std::vector<float> stereo;
  for (int i = 0; i < 11025; ++i) {  // 0.5 s at 22.05 kHz, left loud, right quiet
    stereo.push_back(0.5f * std::sin(i * 0.1f));
    stereo.push_back(0.1f * std::sin(i * 0.1f));
  }
  auto clip = AudioClip::FromSamples("tone", stereo, 22050, 2);
  ASSERT_TRUE(SaveWav(*clip, dir.File("tone.wav")));

  auto loaded = AudioClip::Load(dir.File("tone.wav"));
  ASSERT_TRUE(loaded);
  EXPECT_NEAR(loaded->length(), 0.5f, 0.01f);
  EXPECT_EQ(loaded->channels(), 2);
  // A peak for each side, taken from the interleaved samples, shows that the channels were neither
  // swapped nor mixed on the way through the file.
  float left = 0, right = 0;
  for (std::size_t i = 0; i + 1 < loaded->samples().size(); i += 2) {
    left = std::max(left, std::fabs(loaded->samples()[i]));
    right = std::max(right, std::fabs(loaded->samples()[i + 1]));
  }
  EXPECT_NEAR(left, 0.5f, 0.02f);
  EXPECT_NEAR(right, 0.1f, 0.02f);
}

TEST(AudioClip, UnreadableFilesGiveNoClipAndAnErrorNamingTheFile) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(dir.File("garbage.wav")) << "this is not a sound";
  for (const std::string& path : {dir.File("missing.wav"), dir.File("garbage.wav")}) {
    log::LogCapture capture;
    EXPECT_FALSE(AudioClip::Load(path));
    EXPECT_TRUE(capture.Contains(path)) << path;
  }
  log::LogCapture capture;
  // The clip itself is valid; saving fails because the parent directories do not exist.
  EXPECT_FALSE(SaveWav(*AudioClip::FromSamples("x", {0.f}, 8000), dir.File("no/such/dir.wav")));
  EXPECT_TRUE(capture.Contains("no/such/dir.wav"));
}
