/*
 * Moves transforms for the tween classes. The Read and Write functions map a property to the
 * transform's accessors, one pair per value type, and TransformTween calls them. JumpTween and
 * OscillationTween store the current value in Startup, then compute an absolute value from the
 * progress in Update, so errors don't build up over frames and a seek can land anywhere.
 * PunchOffsets and ShakeOffsets prepare the paths that OscillationTween follows.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

// Null for a transform that is not a RectTransform, so callers test the result before using
// anchoredPosition.
RectTransform* AsRect(Transform& t) {
  return t.asRectTransform();
}
const RectTransform* AsRect(const Transform& t) {
  return t.asRectTransform();
}

}  // namespace

// Handles the single-number properties; a vector property falls to the default and reads 0.
float ReadFloat(const Transform& t, TransformProperty p) {
  switch (p) {
    case TransformProperty::PositionX:
      return t.position().x;
    case TransformProperty::PositionY:
      return t.position().y;
    case TransformProperty::LocalPositionX:
      return t.localPosition().x;
    case TransformProperty::LocalPositionY:
      return t.localPosition().y;
    case TransformProperty::Rotation:
      return t.rotation();
    case TransformProperty::LocalRotation:
      return t.localRotation();
    case TransformProperty::AnchoredPositionX:
      // On a plain Transform this reads 0 and the matching write does nothing, so such a tween
      // runs its time without moving anything.
      if (auto* r = AsRect(t)) return r->anchoredPosition.x;
      return 0;
    case TransformProperty::AnchoredPositionY:
      if (auto* r = AsRect(t)) return r->anchoredPosition.y;
      return 0;
    default:
      return 0;
  }
}

void WriteFloat(Transform& t, TransformProperty p, float v) {
  switch (p) {
    case TransformProperty::PositionX: {
      // The position is read again at each write so that the other axes keep what was last set,
      // which lets an x tween and a y tween run on one transform together.
      Vector3 pos = t.position();
      pos.x = v;
      t.SetPosition(pos);
      break;
    }
    case TransformProperty::PositionY: {
      Vector3 pos = t.position();
      pos.y = v;
      t.SetPosition(pos);
      break;
    }
    case TransformProperty::LocalPositionX: {
      Vector3 pos = t.localPosition();
      pos.x = v;
      t.SetLocalPosition(pos);
      break;
    }
    case TransformProperty::LocalPositionY: {
      Vector3 pos = t.localPosition();
      pos.y = v;
      t.SetLocalPosition(pos);
      break;
    }
    case TransformProperty::Rotation:
      t.SetRotation(v);
      break;
    case TransformProperty::LocalRotation:
      t.SetLocalRotation(v);
      break;
    case TransformProperty::AnchoredPositionX:
      if (auto* r = AsRect(t)) r->anchoredPosition.x = v;
      break;
    case TransformProperty::AnchoredPositionY:
      if (auto* r = AsRect(t)) r->anchoredPosition.y = v;
      break;
    default:
      break;
  }
}

Vector2 ReadVector2(const Transform& t, TransformProperty p) {
  if (p == TransformProperty::AnchoredPosition)
    if (auto* r = AsRect(t)) return r->anchoredPosition;
  // Drops z. An anchored position on a plain Transform also comes here and reads as zero.
  return ReadVector3(t, p).xy();
}

void WriteVector2(Transform& t, TransformProperty p, Vector2 v) {
  if (p == TransformProperty::AnchoredPosition) {
    if (auto* r = AsRect(t)) r->anchoredPosition = v;
    // Returns even without a RectTransform, so an anchored value never reaches the Vector3 path.
    return;
  }
  // Puts the current z back, since the two-component value carries none.
  WriteVector3(t, p, Vector3(v.x, v.y, ReadVector3(t, p).z));
}

Vector3 ReadVector3(const Transform& t, TransformProperty p) {
  switch (p) {
    case TransformProperty::Position:
      return t.position();
    case TransformProperty::LocalPosition:
      return t.localPosition();
    case TransformProperty::LocalScale:
      return t.localScale();
    default:
      return {};
  }
}

void WriteVector3(Transform& t, TransformProperty p, Vector3 v) {
  switch (p) {
    case TransformProperty::Position:
      t.SetPosition(v);
      break;
    case TransformProperty::LocalPosition:
      t.SetLocalPosition(v);
      break;
    case TransformProperty::LocalScale:
      t.SetLocalScale(v);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------ hop

JumpTween::JumpTween(Transform& transform, Vector3 end, float power, int jumps)
    : transform_(&transform), end_(end), power_(power), jumps_(std::max(1, jumps)) {
  target = transform.ref();
  // The hops shape the motion; an even pace along the line keeps it a hop.
  settings.ease = Ease::Linear;
}

// Read when the motion starts and not at construction, so a hop that waits for a delay or for
// earlier tweens in a sequence leaves from where the transform stands by then.
void JumpTween::Startup() {
  start_ = transform_->position();
}

void JumpTween::Update(float t) {
  Vector3 p = start_ + (end_ - start_) * t;
  // With 2 jumps and power 3, t = 0.25 gives hops = 0.5 and s = 0.5, a lift of 3 * 4 * 0.25 = 3.
  // At t = 0.5, s is back to 0 and so is the lift. At t = 1 it is 0 again, which lands the
  // transform on end_.
  const float hops = t * float(jumps_);
  const float s = hops - std::floor(hops);
  p.y += power_ * 4 * s * (1 - s);
  transform_->SetPosition(p);
}

// ------------------------------------------------------------------ punch and shake

OscillationTween::OscillationTween(Transform& transform, OscillationChannel channel,
                                   std::vector<Vector3> offsets)
    : transform_(&transform), channel_(channel), offsets_(std::move(offsets)) {
  target = transform.ref();
  if (offsets_.empty() || !(offsets_.front() == Vector3{})) offsets_.insert(offsets_.begin(), {});
  if (!(offsets_.back() == Vector3{})) offsets_.push_back({});
}

Vector3 OscillationTween::Read() const {
  switch (channel_) {
    case OscillationChannel::LocalPosition:
      return transform_->localPosition();
    case OscillationChannel::LocalRotation:
      // Rotation is a single angle, kept in x here and taken from x in Write.
      return {transform_->localRotation(), 0, 0};
    case OscillationChannel::LocalScale:
      return transform_->localScale();
  }
  return {};
}

void OscillationTween::Write(Vector3 v) {
  switch (channel_) {
    case OscillationChannel::LocalPosition:
      transform_->SetLocalPosition(v);
      break;
    case OscillationChannel::LocalRotation:
      transform_->SetLocalRotation(v.x);
      break;
    case OscillationChannel::LocalScale:
      transform_->SetLocalScale(v);
      break;
  }
}

void OscillationTween::Startup() {
  // Startup runs once per tween, so later laps and restarts swing around this same value.
  base_ = Read();
}

void OscillationTween::Update(float t) {
  // Incremental loops pass progress above 1; keeping the fraction replays the path around base_ in
  // each lap.
  const float u = t - std::floor(t);
  if (t > 0 && u == 0) {  // the end of a lap: back on the base value
    Write(base_);
    return;
  }
  const float segments = float(offsets_.size() - 1);
  const float at = u * segments;
  // Five offsets make four segments: u = 0.625 gives at = 2.5, so i = 2 and f = 0.5, halfway from
  // offset 2 to offset 3. The min keeps i + 1 inside the vector if rounding brings `at` up to the
  // segment count.
  const auto i = std::min(offsets_.size() - 2, static_cast<std::size_t>(at));
  const float f = at - float(i);
  Write(base_ + offsets_[i] + (offsets_[i + 1] - offsets_[i]) * f);
}

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
  // At least two swings, one out and one home, which also keeps the divisor swings - 1 above 0. A
  // negative vibrato counts as 0.
  const int swings = std::max(2, static_cast<int>(float(std::max(0, vibrato)) * duration));
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  std::vector<Vector3> out{Vector3{}};
  for (int i = 0; i < swings - 1; ++i) {
    // With vibrato 10 over 0.5 s there are 5 swings, and the offsets are the punch times 1, -0.75,
    // 0.5 and -0.25 at elasticity 1, between the two zeros. Elasticity 0 turns the back-swings
    // into returns to the base.
    const float decay = 1 - float(i) / float(swings - 1);
    if (i == 0)
      out.push_back(punch);
    else if (i % 2 == 1)
      out.push_back(punch * (-decay * elasticity));
    else
      out.push_back(punch * decay);
  }
  out.push_back({});
  return out;
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness,
                                  bool fadeOut, std::mt19937& rng) {
  const int steps = std::max(2, static_cast<int>(float(std::max(0, vibrato)) * duration));
  const float spread = std::clamp(randomness, 0.f, 180.f);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  // Along a single axis the shake swings back and forth (randomness shortens swings);
  // otherwise each swing heads roughly opposite the last, turned by up to `spread` degrees.
  const bool singleAxis = (strength.x == 0) + (strength.y == 0) + (strength.z == 0) >= 2;
  // A random first heading in degrees; on a single axis it is drawn but not used.
  float angle = unit(rng) * 360.f;
  std::vector<Vector3> out{Vector3{}};
  for (int i = 0; i < steps - 1; ++i) {
    const float fade = fadeOut ? 1 - float(i) / float(steps - 1) : 1.f;
    Vector3 o;
    if (singleAxis) {
      const float sign = i % 2 == 0 ? 1.f : -1.f;
      // At a spread of 90 a swing loses up to half its length; at 0 it keeps full strength and
      // draws no number.
      const float shorten = spread > 0 ? unit(rng) * spread / 180.f : 0.f;
      o = strength * (sign * (1 - shorten));
    } else {
      // Turning by 180 degrees first makes each swing cross the base. With a spread of 90 the turn
      // lies between 90 and 270 degrees; with 0 the path stays on one line.
      if (i > 0) angle = angle - 180 + (unit(rng) * 2 - 1) * spread;
      const float r = angle * mathf::kDeg2Rad;
      o = Vector3(strength.x * std::cos(r), strength.y * std::sin(r), 0);
    }
    // With 5 steps the fade runs 1, 0.75, 0.5, 0.25. Without fading the swings keep their
    // strength, and the zero added after the loop brings the target home.
    out.push_back(o * fade);
  }
  out.push_back({});
  return out;
}

}  // namespace engine::tween
