/*
 * Writes a clip as a 44-byte header followed by its samples as 16-bit integers. The sizes in the
 * header are computed up front from the sample count, so the file is written in one pass without
 * seeking back.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool SaveWav(const AudioClip& clip, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    log::Errorf("Sound file '{}' could not be opened for writing", path);
    return false;
  }
  const auto channels = static_cast<std::uint16_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.frequency());
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * 2);
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : clip.samples()) {
    // Clamping first keeps loud samples from wrapping around in 16 bits: 1.5 becomes 32767 and
    // -1.5 becomes -32767.
    const long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  // Writes are buffered, so some errors only show in the stream state after a flush.
  out.flush();
  if (!out) {
    log::Errorf("Sound file '{}' could not be written", path);
    return false;
  }
  return true;
}

}  // namespace engine
