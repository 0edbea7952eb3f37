/*
 * Moves a deadline on by one interval per frame and returns the time left until it.
 */
#include "engine/core/frame_pacer.h"

#include <algorithm>

namespace engine {

void FramePacer::SetRate(int framesPerSecond) {
  interval_ = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
}

double FramePacer::WaitAfterFrame(double now) {
  next_ = next_ < 0 ? now + interval_ : next_ + interval_;
  // At 50 frames per second, a frame 15 ms late keeps the schedule and waits 0; one 25 ms late
  // restarts it.
  if (now - next_ > interval_) next_ = now + interval_;
  return std::max(0.0, next_ - now);
}

}  // namespace engine
