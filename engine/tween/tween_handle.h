#pragma once
// What game code keeps of a tween: a weak handle. Every call on a handle whose tween has
// died (completed and removed, killed, target destroyed) does nothing, and IsActive() is
// false. Setters return the handle, so a tween is configured in one chained expression:
//   DOLocalMoveX(t, x + 1, 0.5f).SetDelay(0.25f).OnComplete([] { ... });
#include <memory>

#include "engine/tween/tween.h"
#include "engine/tween/tween_params.h"
#include "engine/tween/value_math.h"

namespace engine::tween {

template <typename Self>
class TweenControls {
 public:
  // ---- settings (best before the tween starts; loops, ease and callbacks may change later)
  Self SetDelay(float seconds) const;
  Self SetEase(Ease ease) const;
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The duration given at creation becomes a speed in units per second.
  Self SetSpeedBased(bool on = true) const;
  // The end value becomes an offset from the start value (call before From).
  Self SetRelative(bool on = true) const;
  // Advance on real time instead of game time (ignores time scale and pause).
  Self SetUpdate(bool ignoreTimeScale) const;
  // By default a finished tween is removed; with false it stays, to be rewound or replayed.
  Self SetAutoKill(bool on) const;
  // Keys the tween to a target: Kill/IsTweening by target find it, and it dies silently
  // with the target.
  Self SetTarget(const TargetRef& target) const;
  Self SetAs(const TweenParams& params) const;
  // Value tweens only: from the given end value back to the current one, applied at once.
  Self From() const;
  // Value tweens only: from `value` to the end value, applied at once.
  Self From(float value) const { return FromAny(value); }
  Self From(Vector2 value) const { return FromAny(value); }
  Self From(Vector3 value) const { return FromAny(value); }
  Self From(Color value) const { return FromAny(value); }

  Self OnPlay(Callback c) const;
  Self OnStart(Callback c) const;
  Self OnUpdate(Callback c) const;
  Self OnComplete(Callback c) const;
  Self OnRewind(Callback c) const;
  Self OnStepComplete(Callback c) const;
  Self OnKill(Callback c) const;

  // ---- control (ignored on a tween that sits inside a sequence: control the sequence)
  void Kill(bool complete = false) const;
  void Complete() const;
  void Pause() const;
  void Play() const;
  void PlayForward() const;
  void PlayBackwards() const;
  void SmoothRewind() const;
  void Restart(bool includeDelay = true) const;
  void Goto(float motionTime, bool andPlay = false) const;

  // ---- state
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  // Motion time played (delay excluded), over all laps or within the current one.
  float Elapsed(bool includeLoops = true) const;
  // -1 for an endless tween with includeLoops; 0 for a speed-based one not started yet.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  // The tween itself while it is alive (for modules that extend the facility).
  std::shared_ptr<Tween> lock() const;

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<Tween> t) : tween_(std::move(t)) {}
  Self FromAny(const AnyValue& value) const;
  Tween* alive() const;
  Self self() const { return static_cast<const Self&>(*this); }

  std::weak_ptr<Tween> tween_;
};

class TweenHandle : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> t) : TweenControls(std::move(t)) {}
};

class SequenceHandle : public TweenControls<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Tween> t) : TweenControls(std::move(t)) {}
  operator TweenHandle() const { return TweenHandle(tween_); }  // NOLINT: a sequence is a tween

  // Places `tween` after everything so far.
  SequenceHandle Append(const TweenHandle& tween) const;
  // Places `tween` at the start of the last placed tween (in parallel with it).
  SequenceHandle Join(const TweenHandle& tween) const;
  SequenceHandle Insert(float at, const TweenHandle& tween) const;
  SequenceHandle AppendCallback(Callback callback) const;
  SequenceHandle InsertCallback(float at, Callback callback) const;
  SequenceHandle AppendInterval(float seconds) const;
  // Shifts everything placed so far later by `seconds`.
  SequenceHandle PrependInterval(float seconds) const;
};

extern template class TweenControls<TweenHandle>;
extern template class TweenControls<SequenceHandle>;

}  // namespace engine::tween
