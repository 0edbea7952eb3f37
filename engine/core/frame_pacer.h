#pragma once
// Paces a window's frames to a steady rate: after each frame it says how long to sleep so
// that frames start 1/rate apart, instead of drawing as fast as the machine allows (vsync
// alone does not hold where the display has none, e.g. a virtual X server). A frame that ran
// a little late is made up by the next one; one that ran far behind starts the schedule
// again from now rather than rushing frames to catch up.
namespace engine {

class FramePacer {
 public:
  // Frames per second; 0 or less means the rate cannot be known and 60 is used.
  explicit FramePacer(int framesPerSecond = 60) { SetRate(framesPerSecond); }
  void SetRate(int framesPerSecond);
  double interval() const { return interval_; }

  // `now`: seconds on a steady clock, read right after a frame. Returns the seconds to wait
  // before the next frame starts.
  double WaitAfterFrame(double now);

 private:
  double interval_ = 1.0 / 60;
  double next_ = -1;
};

}  // namespace engine
