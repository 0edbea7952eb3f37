#pragma once
// One running tween: the timing machine shared by every kind (delay, laps, direction,
// callbacks, control) around a single "ladder" step, Update(t), that a kind implements to
// show its value at normalised time t. Elapsed motion time is the only state that moves,
// so seeking, rewinding and completing are all "set the time, then show it".
//
// Time model: after the delay, the motion position runs from 0 to duration * loops (endless
// when loops is -1). Lap k covers [k * duration, (k + 1) * duration]; a yoyo lap of odd index
// plays mirrored in time; an incremental lap k shows Update(k + eased), so each lap continues
// from where the previous one ended.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo, Incremental };
using Callback = std::function<void()>;

class Sequence;

struct TweenSettings {
  float delay = 0;
  // Seconds per lap; with speedBased, units per second (the lap time is then the distance
  // divided by it, worked out when the motion starts).
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool speedBased = false;
  bool relative = false;
  bool ignoreTimeScale = false;
  bool autoKill = true;
};

struct TweenCallbacks {
  Callback onPlay;   // the motion starts (after the delay), and each time it resumes playing
  Callback onStart;  // once, the first time the motion starts
  Callback onUpdate;
  Callback onComplete;
  Callback onRewind;        // back at the start while playing backwards
  Callback onStepComplete;  // each lap boundary crossed (and the last lap's end)
  Callback onKill;
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  TweenSettings settings;
  TweenCallbacks callbacks;
  TargetRef target;

  // ---- state
  bool killed() const { return killed_; }
  bool complete() const { return completed_; }
  bool playing() const { return playing_ && !killed_ && !completed_; }
  bool backwards() const { return backwards_; }
  bool started() const { return started_; }
  bool nested() const { return parent_ != nullptr; }
  bool inDelay() const { return delay_elapsed_ < settings.delay; }
  // Motion time over all laps played (the delay excluded).
  double position() const { return position_; }
  double lapPosition() const;
  int completedLoops() const;
  // Seconds per lap (for a speed-based tween, known once its motion has started).
  double lapDuration() const;
  // duration * loops, infinite for endless tweens; before the start of a speed-based
  // tween the lap time is not known yet and this is 0.
  double FullDuration() const;
  // What a tween occupies inside a sequence: delay plus all its laps.
  double NestedSpan() const;

  // ---- control of a tween the manager runs (ignored on tweens inside a sequence)
  void Advance(float dt);
  void Kill(bool complete = false);
  // Removed without any callback (its target is gone).
  void KillSilently();
  void Complete();
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  void SmoothRewind();
  void Restart(bool includeDelay = true);
  void Goto(double motionTime, bool andPlay = false);

  // ---- driven by a sequence: `local` counts from the nested tween's place in it, delay
  // included. Callbacks fire only when `fire` is set (forward motion of the sequence).
  void SeekNested(double local, bool fire);
  void AttachTo(Sequence* parent) { parent_ = parent; }

  // The ladder step: show the value at normalised time t (t beyond 1 only for
  // incremental laps).
  virtual void Update(float t) = 0;
  virtual bool TargetExpired() const { return target.expired(); }

 protected:
  // Captures start and end values; called once, when the motion first starts.
  virtual void Startup() {}
  // Distance of one lap, for speed-based tweens (valid after Startup).
  virtual float LapDistance() const { return 0; }
  // Shows lap `lap` at raw (un-eased) lap time `t`.
  virtual void ApplyLap(std::int64_t lap, float t);
  virtual void OnRestart() {}
  virtual void OnKilled() {}

  void EnsureStarted();
  // Whether callbacks may fire during the current application (read by sequences).
  bool firing() const { return firing_; }
  bool ChangedSince(std::uint64_t generation) const { return killed_ || generation_ != generation; }
  std::uint64_t generation() const { return generation_; }

 private:
  void MoveTo(double newPosition, bool fire);
  bool MoveForward(double newPosition, bool fire, std::uint64_t generation);
  bool MoveBackward(double newPosition, bool fire, std::uint64_t generation);
  void ApplyAt(double motionTime);
  void Finish(bool fire, std::uint64_t generation);
  // Returns false when the callback changed the tween's course (killed, paused, seeked...).
  bool Fire(const Callback& callback, std::uint64_t generation);
  bool FireStartCallbacks(std::uint64_t generation);
  void EnterPlaying();
  void Touch() { ++generation_; }

  Sequence* parent_ = nullptr;
  double position_ = 0;
  double lap_duration_ = 0;  // resolved when the motion starts
  double delay_elapsed_ = 0;
  std::uint64_t generation_ = 0;
  bool started_ = false;
  bool played_once_ = false;
  bool play_pending_ = false;  // OnPlay owed at the next motion step (after a resume)
  bool playing_ = true;
  bool backwards_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool firing_ = false;
};

}  // namespace engine::tween
