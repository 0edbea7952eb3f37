/*
 * Creates tweens and registers them with the current World's manager. The transform shortcuts
 * choose a property and pass through TransformTo, while punches and shakes compute their offsets
 * first and pass through Oscillate; both end in Run, which sets the duration and returns a handle.
 * Sequences skip Run because their length comes from their entries. The calls at the end act on
 * tweens already registered, by target or all together.
 */
#include "engine/tween/shortcuts.h"

#include "engine/core/world.h"

namespace engine::tween {
namespace {

// T is deduced from `end` and decides which Read and Write pair the tween uses, so it must suit
// the property: a float with Position would read 0 and write nothing.
template <typename T>
TweenHandle TransformTo(Transform& t, TransformProperty p, T end, float duration) {
  return Run(std::make_shared<TransformTween<T>>(t, p, end), duration);
}

TweenHandle Oscillate(Transform& t, OscillationChannel channel, std::vector<Vector3> offsets,
                      float duration) {
  return Run(std::make_shared<OscillationTween>(t, channel, std::move(offsets)), duration);
}

}  // namespace

// Looked up on each call and not kept, so a change of the current World takes effect at once.
TweenManager& Manager() {
  return World::Current().System<TweenManager>();
}

// A null tween gives an empty handle and registers nothing. A negative duration becomes 0, which
// finishes on the first step after the delay.
TweenHandle Run(std::shared_ptr<Tween> tween, float duration) {
  if (!tween) return {};
  tween->settings.duration = std::max(0.f, duration);
  // The handle is made before the move below, which leaves `tween` null.
  TweenHandle handle(tween);
  Manager().Add(std::move(tween));
  return handle;
}

TweenHandle DOMove(Transform& t, Vector3 end, float duration) {
  return TransformTo(t, TransformProperty::Position, end, duration);
}
TweenHandle DOMoveX(Transform& t, float end, float duration) {
  return TransformTo(t, TransformProperty::PositionX, end, duration);
}
TweenHandle DOMoveY(Transform& t, float end, float duration) {
  return TransformTo(t, TransformProperty::PositionY, end, duration);
}
TweenHandle DOLocalMove(Transform& t, Vector3 end, float duration) {
  return TransformTo(t, TransformProperty::LocalPosition, end, duration);
}
TweenHandle DOLocalMoveX(Transform& t, float end, float duration) {
  return TransformTo(t, TransformProperty::LocalPositionX, end, duration);
}
TweenHandle DOLocalMoveY(Transform& t, float end, float duration) {
  return TransformTo(t, TransformProperty::LocalPositionY, end, duration);
}
TweenHandle DORotate(Transform& t, float endDegrees, float duration) {
  return TransformTo(t, TransformProperty::Rotation, endDegrees, duration);
}
TweenHandle DOLocalRotate(Transform& t, float endDegrees, float duration) {
  return TransformTo(t, TransformProperty::LocalRotation, endDegrees, duration);
}
// One factor for x, y and z, passed to the vector overload.
TweenHandle DOScale(Transform& t, float endUniform, float duration) {
  return DOScale(t, Vector3(endUniform, endUniform, endUniform), duration);
}
TweenHandle DOScale(Transform& t, Vector3 end, float duration) {
  return TransformTo(t, TransformProperty::LocalScale, end, duration);
}
TweenHandle DOAnchorPos(RectTransform& t, Vector2 end, float duration) {
  return TransformTo(t, TransformProperty::AnchoredPosition, end, duration);
}
TweenHandle DOAnchorPosX(RectTransform& t, float end, float duration) {
  return TransformTo(t, TransformProperty::AnchoredPositionX, end, duration);
}
TweenHandle DOAnchorPosY(RectTransform& t, float end, float duration) {
  return TransformTo(t, TransformProperty::AnchoredPositionY, end, duration);
}

SequenceHandle DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  // Not passed to Run: the sequence drives this tween, so it must not be registered by itself. Its
  // duration is set before Append because Place reads the span to work out the sequence's length.
  auto jump = std::make_shared<JumpTween>(t, end, jumpPower, numJumps);
  jump->settings.duration = std::max(0.f, duration);
  SequenceHandle seq = NewSequence();
  seq.SetTarget(t.ref()).Append(TweenHandle(jump));
  return seq;
}

TweenHandle DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  // The duration is used twice: PunchOffsets turns it into a number of swings, and Oscillate
  // spreads the path over it.
  return Oscillate(t, OscillationChannel::LocalPosition,
                   PunchOffsets(punch, duration, vibrato, elasticity), duration);
}
TweenHandle DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
  return Oscillate(t, OscillationChannel::LocalScale,
                   PunchOffsets(punch, duration, vibrato, elasticity), duration);
}
TweenHandle DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato,
                            float elasticity) {
  // The angle travels in x, the component that OscillationTween reads and writes for
  // LocalRotation.
  return Oscillate(t, OscillationChannel::LocalRotation,
                   PunchOffsets({punchDegrees, 0, 0}, duration, vibrato, elasticity), duration);
}

TweenHandle DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  // The random path is drawn here, once, so loops and restarts of this tween repeat the same
  // shake.
  return Oscillate(
      t, OscillationChannel::LocalPosition,
      ShakeOffsets(strength, duration, vibrato, randomness, fadeOut, Manager().random()), duration);
}
TweenHandle DOShakePosition(Transform& t, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
  // Shakes in the xy plane; z gets no strength.
  return DOShakePosition(t, duration, Vector3(strength, strength, 0), vibrato, randomness, fadeOut);
}
TweenHandle DOShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato,
                            float randomness, bool fadeOut) {
  // With a single non-zero component, ShakeOffsets swings back and forth along it and picks no
  // directions.
  return Oscillate(t, OscillationChannel::LocalRotation,
                   ShakeOffsets({strengthDegrees, 0, 0}, duration, vibrato, randomness, fadeOut,
                                Manager().random()),
                   duration);
}
TweenHandle DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
  return Oscillate(
      t, OscillationChannel::LocalScale,
      ShakeOffsets(strength, duration, vibrato, randomness, fadeOut, Manager().random()), duration);
}

TweenHandle VirtualFloat(float from, float to, float duration, std::function<void(float)> onValue) {
  return Run(std::make_shared<VirtualFloatTween>(from, to, std::move(onValue)), duration);
}

// A tween of zero length whose delay is the whole wait: once the delay has passed, the first step
// finishes it and onComplete runs the callback. Killing it earlier through the handle drops the
// call, unless the kill asks to complete, which runs it at once.
TweenHandle DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
  return VirtualFloat(0, 1, 0, nullptr)
      .SetDelay(delay)
      .SetEase(Ease::Linear)
      .SetUpdate(ignoreTimeScale)
      .OnComplete(std::move(callback));
}

// Registered while still empty. Entries have to be added before the manager first advances it,
// since CanEdit refuses them after the start; pausing it leaves more time to build.
SequenceHandle NewSequence() {
  auto seq = std::make_shared<Sequence>();
  SequenceHandle handle(seq);
  Manager().Add(std::move(seq));
  return handle;
}

// With `complete`, a tween jumps to its end and runs onComplete before it dies.
std::size_t Kill(const Object& target, bool complete) {
  return Manager().Kill(target, complete);
}
std::size_t Complete(const Object& target) {
  return Manager().Complete(target);
}
std::size_t KillAll(bool complete) {
  return Manager().KillAll(complete);
}
bool IsTweening(const Object& target, bool alsoCheckIfPlaying) {
  return Manager().IsTweening(target, alsoCheckIfPlaying);
}

}  // namespace engine::tween
