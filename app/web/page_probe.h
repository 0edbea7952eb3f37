#pragma once
// The page's read-only view of the game for its script (page_probe.cpp).
namespace engine {
class World;
}

namespace web {

struct FrameTimes {
  static constexpr int kFrames = 120;
  double step[kFrames] = {};
  double interval[kFrames] = {};
  int next = 0;
  int count = 0;
  void Add(double stepMs, double intervalMs);
};

void AttachProbe(engine::World& world);
FrameTimes& ProbeFrameTimes();

}  // namespace web
