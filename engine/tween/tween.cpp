/*
 * Runs a tween's clock and turns time into progress. Advance uses up the delay, starts the tween
 * and calls MoveTo, which walks position_ (motion time over all laps, without the delay) across
 * lap boundaries; ApplyLap then eases the lap's progress and hands it to Update. Goto, Restart and
 * Complete set position_ directly with firing_ off. Tweens inside a sequence ignore Advance and
 * are moved by SeekNested. Callbacks may change the tween they belong to, so control calls Touch
 * it and the stepping code stops as soon as ChangedSince reports that.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {
namespace {
// Frame times are sums of float steps; a boundary this close counts as reached, so a
// 0.25 s leg at 1/60 s per frame ends on its 15th frame and not one frame late.
constexpr double kEps = 1e-6;
}  // namespace

double Tween::lapDuration() const {
  if (started_) return lap_duration_;
  // The length of a speed-based tween depends on the distance, which is known after Startup, so
  // until then it counts as 0.
  return settings.speedBased ? 0.0 : std::max(0.0, double(settings.duration));
}

double Tween::FullDuration() const {
  const double d = lapDuration();
  // An endless tween with laps of zero length gets 0 and not infinity, so it finishes.
  if (settings.loops < 0) return d > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return d * std::max(1, settings.loops);
}

// The time a tween takes up in a sequence: a 0.5 s delay and two laps of 1 s make 2.5. An endless
// tween counts as one lap, which keeps the sum finite.
double Tween::NestedSpan() const {
  const double full = FullDuration();
  return settings.delay + (std::isinf(full) ? lapDuration() : full);
}

double Tween::lapPosition() const {
  const double d = lapDuration();
  if (d <= 0) return 0;
  // At the end the formula below would wrap to 0, so a completed tween reports a full lap.
  if (completed_) return d;
  return position_ - std::floor(position_ / d + 1e-9) * d;
}

int Tween::completedLoops() const {
  const double d = lapDuration();
  if (d <= 0) return completed_ ? 1 : 0;
  return static_cast<int>(std::floor(position_ / d + 1e-9));
}

void Tween::EnsureStarted() {
  if (started_) return;
  started_ = true;
  // Startup comes before LapDistance because the distance may depend on the start value it reads,
  // as in JumpTween. A distance of 10 at speed 5 gives a 2 s lap; a speed of 0 or less gives a lap
  // of zero length.
  Startup();
  if (settings.speedBased) {
    const float speed = settings.duration;
    lap_duration_ = speed > 0 ? LapDistance() / speed : 0.0;
  } else {
    lap_duration_ = std::max(0.0, double(settings.duration));
  }
}

// ------------------------------------------------------------------ stepping

void Tween::Advance(float dt) {
  if (killed_ || parent_ || !playing_ || completed_) return;
  const auto gen = generation_;
  double remaining = std::max(0.f, dt);
  if (!backwards_ && delay_elapsed_ < settings.delay) {
    const double need = settings.delay - delay_elapsed_;
    if (remaining < need - kEps) {
      delay_elapsed_ += remaining;
      return;
    }
    delay_elapsed_ = settings.delay;
    // Time left over from the delay goes into the motion: with a 0.1 s delay, a first step of 0.25
    // s moves the tween by 0.15 s.
    remaining = std::max(0.0, remaining - need);
  }
  EnsureStarted();
  // A tween rewound before it ever moved owes no start callbacks.
  if ((!backwards_ || played_once_) && !FireStartCallbacks(gen)) return;
  MoveTo(backwards_ ? position_ - remaining : position_ + remaining, true);
}

// onStart runs once in the tween's life; onPlay runs with it and again after a resume or restart.
// The flags are cleared before the calls, so a callback that steps the tween again doesn't repeat
// them.
bool Tween::FireStartCallbacks(std::uint64_t gen) {
  if (!played_once_) {
    played_once_ = true;
    play_pending_ = false;
    return Fire(callbacks.onStart, gen) && Fire(callbacks.onPlay, gen);
  }
  if (play_pending_) {
    play_pending_ = false;
    return Fire(callbacks.onPlay, gen);
  }
  return true;
}

// False tells the caller to stop at once, because the tween was changed while the callback ran.
bool Tween::Fire(const Callback& callback, std::uint64_t gen) {
  if (callback) {
    // A copy, so a callback may replace itself (or kill its tween) while it runs.
    const Callback run = callback;
    run();
  }
  return !ChangedSince(gen);
}

void Tween::MoveTo(double newPosition, bool fire) {
  const bool wasFiring = firing_;
  firing_ = fire;
  const auto gen = generation_;
  // An equal position counts as forward, which lets a tween of zero length reach Finish.
  if (newPosition < position_)
    MoveBackward(newPosition, fire, gen);
  else
    MoveForward(newPosition, fire, gen);
  firing_ = wasFiring;
}

bool Tween::MoveForward(double newPosition, bool fire, std::uint64_t gen) {
  const double d = lapDuration();
  const double full = FullDuration();
  if (completed_ && newPosition >= full - kEps) return true;
  completed_ = false;
  if (d > 0) {
    // Each lap boundary is shown exactly, then announced: a callback that stops the tween
    // at the end of a lap leaves it on that lap's end value.
    for (auto k = static_cast<std::int64_t>(std::floor(position_ / d + 1e-9)) + 1;; ++k) {
      const double boundary = double(k) * d;
      // With three laps of 1 s, a step from 0.8 to 2.2 shows 1 and 2 before 2.2. The boundary at
      // the very end is left to Finish.
      if (boundary >= full - kEps || boundary > newPosition + kEps) break;
      position_ = boundary;
      // Shows the end of the lap just finished; the start of the next one would be a different
      // value when laps restart.
      ApplyLap(k - 1, 1.f);
      if (ChangedSince(gen)) return false;
      if (fire && !(Fire(callbacks.onUpdate, gen) && Fire(callbacks.onStepComplete, gen)))
        return false;
    }
  }
  if (newPosition >= full - kEps) {
    Finish(fire, gen);
    return !ChangedSince(gen);
  }
  position_ = newPosition;
  ApplyAt(position_);
  if (ChangedSince(gen)) return false;
  return !fire || Fire(callbacks.onUpdate, gen);
}

bool Tween::MoveBackward(double newPosition, bool fire, std::uint64_t gen) {
  const double d = lapDuration();
  completed_ = false;
  if (d > 0) {
    for (auto k = static_cast<std::int64_t>(std::ceil(position_ / d - 1e-9)) - 1; k >= 1; --k) {
      // Going back from 2.2 with laps of 1 s, this visits 2 and then 1, as far as the new position
      // reaches.
      const double boundary = double(k) * d;
      if (boundary < newPosition - kEps) break;
      position_ = boundary;
      ApplyLap(k - 1, 1.f);
      if (ChangedSince(gen)) return false;
      if (fire && !(Fire(callbacks.onUpdate, gen) && Fire(callbacks.onStepComplete, gen)))
        return false;
    }
  }
  if (newPosition <= kEps) {
    position_ = 0;
    ApplyLap(0, 0.f);
    if (ChangedSince(gen)) return false;
    // A nested tween keeps its state, since its sequence may seek it forward again.
    if (!parent_) playing_ = false;
    if (!fire) return true;
    return Fire(callbacks.onUpdate, gen) && Fire(callbacks.onStepComplete, gen) &&
           Fire(callbacks.onRewind, gen);
  }
  position_ = newPosition;
  ApplyAt(position_);
  if (ChangedSince(gen)) return false;
  return !fire || Fire(callbacks.onUpdate, gen);
}

void Tween::Finish(bool fire, std::uint64_t gen) {
  position_ = FullDuration();
  // Laps count from 0, so three loops end on lap 2.
  const std::int64_t lastLap = settings.loops > 1 ? settings.loops - 1 : 0;
  ApplyLap(lastLap, 1.f);
  if (ChangedSince(gen)) return;
  completed_ = true;
  if (!fire) return;
  if (!(Fire(callbacks.onUpdate, gen) && Fire(callbacks.onStepComplete, gen) &&
        Fire(callbacks.onComplete, gen)))
    return;
  // A nested tween stays alive after finishing so that its sequence can rewind it.
  if (!parent_ && settings.autoKill) Kill(false);
}

void Tween::ApplyAt(double motionTime) {
  const double d = lapDuration();
  if (d <= 0) {
    ApplyLap(0, motionTime > 0 ? 1.f : 0.f);
    return;
  }
  auto lap = static_cast<std::int64_t>(std::floor(motionTime / d));
  double t = (motionTime - double(lap) * d) / d;
  // The end of the last lap would otherwise read as the start of one more: three laps of 1 s at
  // time 3 become lap 2 at t = 1.
  if (settings.loops >= 0 && lap >= std::max(1, settings.loops)) {
    lap = std::max(1, settings.loops) - 1;
    t = 1;
  }
  ApplyLap(lap, static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

void Tween::ApplyLap(std::int64_t lap, float t) {
  float u = t;
  // Mirrored before easing, so the way back retraces the same curve.
  if (settings.loopType == LoopType::Yoyo && lap % 2 == 1) u = 1 - u;
  const float eased = Evaluate(settings.ease, u);
  // Incremental laps add up: lap 2 at an eased 0.5 passes 2.5, and the motion carries on past its
  // end value.
  Update(settings.loopType == LoopType::Incremental ? float(lap) + eased : eased);
}

// ------------------------------------------------------------------ control

void Tween::Kill(bool complete) {
  if (killed_ || parent_) return;
  if (complete && !completed_) {
    Complete();
    // Complete may already have killed the tween through autoKill and run onKill, which must not
    // run twice.
    if (killed_) return;
  }
  KillSilently();
  if (callbacks.onKill) {
    const Callback run = callbacks.onKill;
    run();
  }
}

// Accepts nested tweens, unlike Kill, because a dying sequence ends its children this way.
void Tween::KillSilently() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  Touch();
  OnKilled();
}

void Tween::Complete() {
  if (killed_ || parent_ || completed_) return;
  Touch();
  EnsureStarted();
  delay_elapsed_ = settings.delay;
  // Taken after Touch, so this call's own change isn't mistaken for one made by a callback.
  const auto gen = generation_;
  const bool wasFiring = firing_;
  firing_ = false;
  const double d = lapDuration();
  if (settings.loops < 0 && d > 0) {
    // An endless tween completes at the end of the lap it is in.
    const auto k = static_cast<std::int64_t>(std::floor(position_ / d + 1e-9)) + 1;
    // With 2 s laps at position 3, k is 2 and the tween ends at 4.
    position_ = double(k) * d;
    ApplyLap(k - 1, 1.f);
  } else {
    position_ = FullDuration();
    ApplyLap(settings.loops > 1 ? settings.loops - 1 : 0, 1.f);
  }
  firing_ = wasFiring;
  if (ChangedSince(gen)) return;
  completed_ = true;
  playing_ = false;
  if (!Fire(callbacks.onComplete, gen)) return;
  if (settings.autoKill) Kill(false);
}

void Tween::Pause() {
  if (killed_ || parent_ || !playing_) return;
  playing_ = false;
  Touch();
}

void Tween::EnterPlaying() {
  if (!playing_) {
    playing_ = true;
    // Before the first start nothing is owed, as FireStartCallbacks runs onPlay along with
    // onStart.
    if (played_once_) play_pending_ = true;
  }
  Touch();
}

// Keeps the current direction and does nothing when the tween already stands at the end it is
// heading for.
void Tween::Play() {
  if (killed_ || parent_) return;
  if (!backwards_ && completed_) return;
  if (backwards_ && started_ && position_ <= 0) return;
  EnterPlaying();
}

void Tween::PlayForward() {
  if (killed_ || parent_) return;
  backwards_ = false;
  if (completed_) return;
  EnterPlaying();
}

void Tween::PlayBackwards() {
  if (killed_ || parent_) return;
  if (!started_ || position_ <= 0) return;
  backwards_ = true;
  // The delay counts as spent, so turning forward again doesn't wait a second time.
  delay_elapsed_ = settings.delay;
  completed_ = false;
  EnterPlaying();
}

// Unlike PlayBackwards, this accepts a tween still at its start or not yet started; the next step
// with time in it settles on the start value and stops.
void Tween::SmoothRewind() {
  if (killed_ || parent_) return;
  backwards_ = true;
  delay_elapsed_ = settings.delay;
  completed_ = false;
  EnterPlaying();
}

void Tween::Restart(bool includeDelay) {
  if (killed_ || parent_) return;
  Touch();
  if (started_) {
    const bool wasFiring = firing_;
    firing_ = false;
    position_ = 0;
    ApplyLap(0, 0.f);
    // Comes after ApplyLap because a sequence resets the cursor that showing time 0 has just
    // moved.
    OnRestart();
    firing_ = wasFiring;
  }
  completed_ = false;
  backwards_ = false;
  delay_elapsed_ = includeDelay ? 0.0 : double(settings.delay);
  playing_ = true;
  play_pending_ = played_once_;
}

void Tween::Goto(double motionTime, bool andPlay) {
  if (killed_ || parent_) return;
  Touch();
  EnsureStarted();
  delay_elapsed_ = settings.delay;
  const double full = FullDuration();
  // An endless tween has no end to clamp to; keep lap arithmetic finite.
  const double to = std::clamp(motionTime, 0.0, std::isinf(full) ? 1e9 : full);
  const bool wasFiring = firing_;
  firing_ = false;
  position_ = to;
  ApplyAt(to);
  firing_ = wasFiring;
  // Landing on the end marks the tween complete without running onComplete.
  completed_ = to >= full - kEps;
  if (andPlay && !completed_) {
    backwards_ = false;
    EnterPlaying();
  } else {
    playing_ = false;
  }
}

void Tween::SeekNested(double local, bool fire) {
  if (killed_) return;
  // `local` includes the delay. Until the delay is over, an unstarted tween stays untouched and
  // one that had moved goes back to its start.
  const double motion = local - settings.delay;
  if (motion <= kEps) {
    if (started_ && position_ > 0) MoveTo(0, false);
    return;
  }
  EnsureStarted();
  const auto gen = generation_;
  if (fire && !played_once_ && !FireStartCallbacks(gen)) return;
  MoveTo(std::min(motion, FullDuration()), fire);
}

}  // namespace engine::tween
