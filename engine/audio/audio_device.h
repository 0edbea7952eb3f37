#pragma once
// The process-wide sound output: SDL_mixer opened once, on first use. When no output can be
// opened (no sound card, a broken driver) the device says so once in the log and stays
// silent; sources keep their timing anyway, so nothing above depends on a sound card.
//
// Channels are handed out by the device, never picked by the mixer, so a voice that ends a
// little before our clock says it does cannot have its channel taken by another voice.
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioDevice {
 public:
  static AudioDevice& Get();
  // Runs that play no sound (headless commands) call this before anything plays: no output
  // is opened, not even the dummy driver with its thread, and the device stays silent.
  static void StaySilent();
  // Whether StaySilent was called: what the game reads to skip making sounds nobody hears.
  static bool Silenced();

  // True when sound really reaches the mixer (the dummy driver counts as open).
  bool open() const { return open_; }
  const std::string& driverName() const { return driver_; }
  // Output format, valid when open().
  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }
  unsigned short format() const { return format_; }

  // A mixer channel for one voice, or -1 when silent or every channel is taken.
  int AcquireChannel();
  void ReleaseChannel(int channel);
  // Plays `chunk` on an acquired channel; loops -1 repeats forever.
  void Play(int channel, Mix_Chunk* chunk, int loops);
  // volume 0..1.
  void SetVolume(int channel, float volume);
  // What the mixer will play `channel` at, 0..1 (0 when silent).
  float Volume(int channel) const;
  // The mixer is sounding `channel` (false when silent).
  bool Sounding(int channel) const;
  void Pause(int channel);
  void Resume(int channel);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

 private:
  AudioDevice();
  ~AudioDevice();
  bool TryOpen(bool quiet = false);

  bool open_ = false;
  std::string driver_;
  int rate_ = 0;
  int channels_ = 0;
  unsigned short format_ = 0;
  int allocated_ = 0;
  std::string free_;  // one byte per channel: 1 = free
};

}  // namespace engine
