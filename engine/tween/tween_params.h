/*
 * Collects optional tween settings and callbacks in one object and copies them onto any number of
 * tweens. The chained setters fill the fields; ApplyTo then writes the filled ones over the
 * tween's own. An unset optional or an empty callback means "leave the tween as it is", so a
 * default-built object changes nothing. ApplyTo is const and copies the callbacks, so the object
 * can be applied again.
 */
#pragma once
// Settings shared by many tweens (one character's moves all wait 0.25 s and run the same
// callbacks): build once, apply with SetAs. Only the fields set here are applied.
#include <optional>
#include <utility>

#include "engine/tween/tween.h"

namespace engine::tween {

struct TweenParams {
  std::optional<float> delay;
  std::optional<Ease> ease;
  std::optional<std::pair<int, LoopType>> loops;
  std::optional<bool> speedBased, relative, ignoreTimeScale, autoKill;
  TweenCallbacks callbacks;

  // The comma operator stores the value and then yields *this, so SetDelay(0.25f).SetEase(e) fills
  // two fields of the same object.
  TweenParams& SetDelay(float seconds) { return delay = seconds, *this; }
  TweenParams& SetEase(Ease e) { return ease = e, *this; }
  TweenParams& SetLoops(int count, LoopType type = LoopType::Restart) {
    return loops = std::make_pair(count, type), *this;
  }
  TweenParams& SetSpeedBased(bool on = true) { return speedBased = on, *this; }
  TweenParams& SetRelative(bool on = true) { return relative = on, *this; }
  TweenParams& SetUpdate(bool ignoreTimeScaleOn) {
    return ignoreTimeScale = ignoreTimeScaleOn, *this;
  }
  TweenParams& SetAutoKill(bool on) { return autoKill = on, *this; }
  TweenParams& OnPlay(Callback c) { return callbacks.onPlay = std::move(c), *this; }
  TweenParams& OnStart(Callback c) { return callbacks.onStart = std::move(c), *this; }
  TweenParams& OnUpdate(Callback c) { return callbacks.onUpdate = std::move(c), *this; }
  TweenParams& OnComplete(Callback c) { return callbacks.onComplete = std::move(c), *this; }
  TweenParams& OnRewind(Callback c) { return callbacks.onRewind = std::move(c), *this; }
  TweenParams& OnStepComplete(Callback c) { return callbacks.onStepComplete = std::move(c), *this; }
  TweenParams& OnKill(Callback c) { return callbacks.onKill = std::move(c), *this; }

  void ApplyTo(Tween& tween) const {
    TweenSettings& s = tween.settings;
    if (delay) s.delay = *delay;
    if (ease) s.ease = *ease;
    // Both halves of the pair are assigned, so a count set without a type also writes
    // LoopType::Restart over the tween's loop type.
    if (loops) std::tie(s.loops, s.loopType) = *loops;
    // Tests whether a value is present, not what it is: SetSpeedBased(false) still reaches the
    // tween and turns the setting off.
    if (speedBased) s.speedBased = *speedBased;
    if (relative) s.relative = *relative;
    if (ignoreTimeScale) s.ignoreTimeScale = *ignoreTimeScale;
    if (autoKill) s.autoKill = *autoKill;
    auto copy = [](Callback& to, const Callback& from) {
      // An empty callback cannot clear one the tween already holds; a filled one replaces it.
      if (from) to = from;
    };
    copy(tween.callbacks.onPlay, callbacks.onPlay);
    copy(tween.callbacks.onStart, callbacks.onStart);
    copy(tween.callbacks.onUpdate, callbacks.onUpdate);
    copy(tween.callbacks.onComplete, callbacks.onComplete);
    copy(tween.callbacks.onRewind, callbacks.onRewind);
    copy(tween.callbacks.onStepComplete, callbacks.onStepComplete);
    copy(tween.callbacks.onKill, callbacks.onKill);
  }
};

}  // namespace engine::tween
