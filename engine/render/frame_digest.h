#pragma once
// A fingerprint of what a frame shows: every quad's texture, source, placement, tint and
// mirroring, folded in drawing order, with the background and the view. Two frames with the
// same digest put the same pixels on the screen, so the second one need not be drawn.
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class FrameDigest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * kPrime;  // FNV-1a
  }
  void Add(float v) { Add(&v, sizeof v); }
  void Add(std::uint64_t v) { Add(&v, sizeof v); }
  void Add(const void* pointer) { Add(reinterpret_cast<std::uintptr_t>(pointer)); }
  void Add(Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) Add(v);
  }
  void Add(Rect r) {
    for (float v : {r.x, r.y, r.width, r.height}) Add(v);
  }
  void Add(const Affine2D& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Add(v);
  }
  std::uint64_t value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
