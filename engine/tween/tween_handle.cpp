/*
 * Forwards chained calls from game code to a tween that may already be gone. Each call first
 * resolves the weak pointer to a live tween, then writes its public settings or callbacks, calls
 * its control method or reads its state; with no live tween, setters just return the handle and
 * queries answer false or 0. Sequence building takes a parallel path through WithSequence, which
 * also checks that the tween really is a sequence. The template bodies live here and are
 * instantiated for the two handle types.
 */
#include "engine/tween/tween_handle.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

template <typename Self>
Tween* TweenControls<Self>::alive() const {
  Tween* t = tween_.lock().get();  // the manager or a sequence holds the owning reference
  // A killed tween can stay in the manager's list until its next cleanup, so the weak pointer may
  // still resolve. Testing killed() makes the handle go dead at the moment of the kill instead.
  return t && !t->killed() ? t : nullptr;
}

template <typename Self>
std::shared_ptr<Tween> TweenControls<Self>::lock() const {
  // Unlike alive(), this hands out a share of ownership, so the tween outlives its removal from
  // the manager for as long as the caller holds the result.
  auto t = tween_.lock();
  return t && !t->killed() ? t : nullptr;
}

// Body is pasted where `t` is the live tween and the parameter is in scope. Param must be a single
// parameter: the comma in a list like that of SetLoops would split the macro's arguments.
#define PASITO_TWEEN_SETTER(Name, Param, Body) \
  template <typename S>                        \
  S TweenControls<S>::Name(Param) const {      \
    if (Tween* t = alive()) {                  \
      Body;                                    \
    }                                          \
    return self();                             \
  }

// A negative delay is stored as 0. The callback setters below assign, so a second OnComplete
// replaces the first rather than adding to it.
PASITO_TWEEN_SETTER(SetDelay, float seconds, t->settings.delay = std::max(0.f, seconds))
PASITO_TWEEN_SETTER(SetEase, Ease ease, t->settings.ease = ease)
PASITO_TWEEN_SETTER(SetSpeedBased, bool on, t->settings.speedBased = on && !t->started())
PASITO_TWEEN_SETTER(SetRelative, bool on, t->settings.relative = on)
PASITO_TWEEN_SETTER(SetUpdate, bool ignoreTimeScale, t->settings.ignoreTimeScale = ignoreTimeScale)
PASITO_TWEEN_SETTER(SetAutoKill, bool on, t->settings.autoKill = on)
PASITO_TWEEN_SETTER(SetTarget, const TargetRef& target, t->target = target)
PASITO_TWEEN_SETTER(SetAs, const TweenParams& params, params.ApplyTo(*t))
PASITO_TWEEN_SETTER(OnPlay, Callback c, t->callbacks.onPlay = std::move(c))
PASITO_TWEEN_SETTER(OnStart, Callback c, t->callbacks.onStart = std::move(c))
PASITO_TWEEN_SETTER(OnUpdate, Callback c, t->callbacks.onUpdate = std::move(c))
PASITO_TWEEN_SETTER(OnComplete, Callback c, t->callbacks.onComplete = std::move(c))
PASITO_TWEEN_SETTER(OnRewind, Callback c, t->callbacks.onRewind = std::move(c))
PASITO_TWEEN_SETTER(OnStepComplete, Callback c, t->callbacks.onStepComplete = std::move(c))
PASITO_TWEEN_SETTER(OnKill, Callback c, t->callbacks.onKill = std::move(c))
#undef PASITO_TWEEN_SETTER

template <typename S>
S TweenControls<S>::SetLoops(int loops, LoopType type) const {
  if (Tween* t = alive()) {
    // Any negative count means endless and 0 still plays one lap: -5 becomes -1, 0 becomes 1.
    t->settings.loops = loops < 0 ? -1 : std::max(1, loops);
    t->settings.loopType = type;
  }
  return self();
}

template <typename S>
S TweenControls<S>::From() const {
  // The cast of a null pointer gives null, so a dead handle also lands in the else branch; the
  // second alive() keeps it quiet and leaves the warning for live tweens of the wrong kind.
  if (auto* f = dynamic_cast<FromSettable*>(alive()))
    f->FromTarget();
  else if (alive())
    log::Warning("Tween: From() applies to value tweens only");
  return self();
}

template <typename S>
S TweenControls<S>::FromAny(const AnyValue& value) const {
  auto* f = dynamic_cast<FromSettable*>(alive());
  // One warning covers both a tween that takes no start value and a value that FromValue refuses.
  if (alive() && !(f && f->FromValue(value)))
    log::Warning("Tween: From(value) needs a value tween of a matching type, not started yet");
  return self();
}

template <typename S>
void TweenControls<S>::Kill(bool complete) const {
  if (Tween* t = alive()) t->Kill(complete);
}
template <typename S>
void TweenControls<S>::Complete() const {
  if (Tween* t = alive()) t->Complete();
}
template <typename S>
void TweenControls<S>::Pause() const {
  if (Tween* t = alive()) t->Pause();
}
template <typename S>
void TweenControls<S>::Play() const {
  if (Tween* t = alive()) t->Play();
}
template <typename S>
void TweenControls<S>::PlayForward() const {
  if (Tween* t = alive()) t->PlayForward();
}
template <typename S>
void TweenControls<S>::PlayBackwards() const {
  if (Tween* t = alive()) t->PlayBackwards();
}
template <typename S>
void TweenControls<S>::SmoothRewind() const {
  if (Tween* t = alive()) t->SmoothRewind();
}
template <typename S>
void TweenControls<S>::Restart(bool includeDelay) const {
  if (Tween* t = alive()) t->Restart(includeDelay);
}
template <typename S>
void TweenControls<S>::Goto(float motionTime, bool andPlay) const {
  if (Tween* t = alive()) t->Goto(motionTime, andPlay);
}

template <typename S>
bool TweenControls<S>::IsActive() const {
  return alive() != nullptr;
}
template <typename S>
bool TweenControls<S>::IsPlaying() const {
  const Tween* t = alive();
  return t && t->playing();
}
template <typename S>
bool TweenControls<S>::IsComplete() const {
  const Tween* t = alive();
  // A killed tween also answers false, so false alone does not mean the tween is still under way.
  return t && t->complete();
}
template <typename S>
bool TweenControls<S>::IsBackwards() const {
  const Tween* t = alive();
  return t && t->backwards();
}
template <typename S>
float TweenControls<S>::Elapsed(bool includeLoops) const {
  const Tween* t = alive();
  if (!t) return 0;
  return static_cast<float>(includeLoops ? t->position() : t->lapPosition());
}
template <typename S>
float TweenControls<S>::Duration(bool includeLoops) const {
  const Tween* t = alive();
  if (!t) return 0;
  if (!includeLoops) return static_cast<float>(t->lapDuration());
  const double full = t->FullDuration();
  // Endless tweens report an infinite full duration, turned here into -1: a 2 second lap looped 3
  // times gives 6, looped endlessly gives -1.
  return full == std::numeric_limits<double>::infinity() ? -1.f : static_cast<float>(full);
}
template <typename S>
int TweenControls<S>::CompletedLoops() const {
  const Tween* t = alive();
  return t ? t->completedLoops() : 0;
}

// The member bodies are visible only in this file, so a further handle type needs its own line
// here and a matching extern declaration in the header.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

// ------------------------------------------------------------------ sequences

namespace {
// Runs `f` at most once, which lets the callers below move their captured callback into the
// sequence. The local shared pointer keeps the sequence alive while `f` edits it.
template <typename F>
SequenceHandle WithSequence(const SequenceHandle& h, F&& f) {
  if (auto t = h.lock()) {
    if (auto* s = dynamic_cast<Sequence*>(t.get())) f(*s);
  }
  return h;
}
}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
  // The child is locked only once the sequence is known to be live; a dead child handle reaches
  // the sequence as a null pointer.
  return WithSequence(*this, [&](Sequence& s) { s.Append(tween.lock()); });
}
SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
  return WithSequence(*this, [&](Sequence& s) { s.Join(tween.lock()); });
}
SequenceHandle SequenceHandle::Insert(float at, const TweenHandle& tween) const {
  return WithSequence(*this, [&](Sequence& s) { s.Insert(at, tween.lock()); });
}
SequenceHandle SequenceHandle::AppendCallback(Callback callback) const {
  return WithSequence(*this, [&](Sequence& s) { s.AppendCallback(std::move(callback)); });
}
SequenceHandle SequenceHandle::InsertCallback(float at, Callback callback) const {
  return WithSequence(*this, [&](Sequence& s) { s.InsertCallback(at, std::move(callback)); });
}
SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  return WithSequence(*this, [&](Sequence& s) { s.AppendInterval(seconds); });
}
SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  return WithSequence(*this, [&](Sequence& s) { s.PrependInterval(seconds); });
}

}  // namespace engine::tween
