#pragma once
// The clocks of one frame. Game time is scaled and stops while paused; real time does not.
// Everyone reads the same values during a frame; nothing reads the OS clock directly.
#include <cstdint>

namespace engine {

struct Clock {
  double time = 0;              // game time since start, seconds
  float deltaTime = 0;          // game time of this frame
  double unscaledTime = 0;      // real time since start
  float unscaledDeltaTime = 0;  // real time of this frame
  float timeScale = 1;
  bool paused = false;
  std::int64_t frameCount = 0;

  // Advances both clocks by one frame of real duration `realDt`.
  void Advance(float realDt) {
    unscaledDeltaTime = realDt;
    unscaledTime += realDt;
    deltaTime = paused ? 0.f : realDt * timeScale;
    time += deltaTime;
    ++frameCount;
  }
};

}  // namespace engine
