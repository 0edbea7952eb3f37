#pragma once
// The ways to start a tween, on the current World's TweenManager. Every shortcut starts
// playing at once (sequences too, on the next Animate step: Pause() one to hold it) and
// returns a handle to configure and control it.
//
// A module adds its own shortcut with To() over a getter and a setter, keyed to its
// component so the tween dies with it:
//   TweenHandle DOFade(SpriteRenderer& r, float alpha, float duration) {
//     return To<float>([&r] { return r.color().a; },
//                      [&r](float a) { r.SetAlpha(a); }, alpha, duration, r.ref());
//   }
// (The getter and setter may capture the component by reference: they are never called
// once its target has been destroyed.)
#include <functional>
#include <memory>

#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

TweenManager& Manager();
// Registers a tween built by a module and sets its duration (seconds, or a speed once
// SetSpeedBased is called).
TweenHandle Run(std::shared_ptr<Tween> tween, float duration);

// ---- transforms (positions in world units, rotations in degrees about z)
TweenHandle DOMove(Transform& t, Vector3 end, float duration);
TweenHandle DOMoveX(Transform& t, float end, float duration);
TweenHandle DOMoveY(Transform& t, float end, float duration);
TweenHandle DOLocalMove(Transform& t, Vector3 end, float duration);
TweenHandle DOLocalMoveX(Transform& t, float end, float duration);
TweenHandle DOLocalMoveY(Transform& t, float end, float duration);
// Rotations are plain angles: 0 to 360 turns once, no shortest-path wrapping.
TweenHandle DORotate(Transform& t, float endDegrees, float duration);
TweenHandle DOLocalRotate(Transform& t, float endDegrees, float duration);
TweenHandle DOScale(Transform& t, float endUniform, float duration);
TweenHandle DOScale(Transform& t, Vector3 end, float duration);
TweenHandle DOAnchorPos(RectTransform& t, Vector2 end, float duration);
TweenHandle DOAnchorPosX(RectTransform& t, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform& t, float end, float duration);

// A hop to `end` (world), peaking `jumpPower` above the straight line in each of `numJumps`
// hops. A sequence, so more motions can be joined to it.
SequenceHandle DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);

// Oscillations that end exactly where they started (local position / rotation / scale).
TweenHandle DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenHandle DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& t, float duration, float strengthDegrees = 90,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

// ---- any value through a getter and a setter; `target` keys it (see above)
template <typename T>
TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
               const TargetRef& target = {}) {
  auto tween = std::make_shared<AccessorTween<T>>(std::move(getter), std::move(setter), end);
  tween->target = target;
  return Run(std::move(tween), duration);
}

// A float that lives only in the tween, handed to `onValue` at every step.
TweenHandle VirtualFloat(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `callback` after `delay` seconds.
TweenHandle DelayedCall(float delay, Callback callback, bool ignoreTimeScale = false);
// An empty sequence, playing as soon as something is in it.
SequenceHandle NewSequence();

// ---- by target, and everything
std::size_t Kill(const Object& target, bool complete = false);
std::size_t Complete(const Object& target);
std::size_t KillAll(bool complete = false);
bool IsTweening(const Object& target, bool alsoCheckIfPlaying = false);

}  // namespace engine::tween
