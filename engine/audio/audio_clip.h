#pragma once
// A sound asset: interleaved float PCM (-1..1), its sample rate and channel count. Clips are
// shared (several sources may hold one) and immutable once made. The mixer's copy, in the
// output format, is built on first play and lives as long as the clip.
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  // From synthesised or decoded samples. Returns nullptr (and logs, naming the clip) on a
  // sample rate or channel count that makes no sense, or samples that do not fill whole frames.
  static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                  int channels = 1);
  // From a sound file (WAV always; OGG, MP3, FLAC too while an output is open). Returns
  // nullptr and logs an error naming the file when it cannot be read.
  static AudioClipPtr Load(const std::string& path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int frequency() const { return rate_; }
  int channels() const { return channels_; }
  // Sample frames (one sample per channel).
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  // Seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(rate_); }

  // The mixer's copy; nullptr while the device is silent.
  Mix_Chunk* chunk() const;

 private:
  AudioClip(std::string name, std::vector<float> samples, int rate, int channels);

  std::string name_;
  std::vector<float> samples_;
  int rate_;
  int channels_;
  mutable bool chunk_built_ = false;
  mutable std::vector<unsigned char> device_bytes_;
  mutable Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
