#pragma once
// The kinds that animate a Transform (or a RectTransform's anchored position): value tweens
// of one property, the hop, and the punch / shake oscillations.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

enum class TransformProperty {
  Position,
  PositionX,
  PositionY,
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  Rotation,
  LocalRotation,
  LocalScale,
  AnchoredPosition,
  AnchoredPositionX,
  AnchoredPositionY,
};

float ReadFloat(const Transform& t, TransformProperty p);
void WriteFloat(Transform& t, TransformProperty p, float v);
Vector2 ReadVector2(const Transform& t, TransformProperty p);
void WriteVector2(Transform& t, TransformProperty p, Vector2 v);
Vector3 ReadVector3(const Transform& t, TransformProperty p);
void WriteVector3(Transform& t, TransformProperty p, Vector3 v);

template <typename T>
class TransformTween final : public ValueTween<T> {
 public:
  TransformTween(Transform& transform, TransformProperty property, T endValue)
      : ValueTween<T>(endValue), transform_(&transform), property_(property) {
    this->target = transform.ref();
  }

 protected:
  T Get() const override {
    if constexpr (std::is_same_v<T, float>) return ReadFloat(*transform_, property_);
    if constexpr (std::is_same_v<T, Vector2>) return ReadVector2(*transform_, property_);
    if constexpr (std::is_same_v<T, Vector3>) return ReadVector3(*transform_, property_);
  }
  void Set(const T& v) override {
    if constexpr (std::is_same_v<T, float>) WriteFloat(*transform_, property_, v);
    if constexpr (std::is_same_v<T, Vector2>) WriteVector2(*transform_, property_, v);
    if constexpr (std::is_same_v<T, Vector3>) WriteVector3(*transform_, property_, v);
  }

 private:
  Transform* transform_;  // valid while target is alive: the manager checks first
  TransformProperty property_;
};

// A hop along a straight line from the start to the end world position, lifted by
// `power` * 4s(1 - s) in each of `jumps` hops (s the time within the hop): the height is
// exactly `power` at the middle of each hop and 0 where hops meet.
class JumpTween final : public Tween {
 public:
  JumpTween(Transform& transform, Vector3 end, float power, int jumps);
  void Update(float t) override;

 protected:
  void Startup() override;
  float LapDistance() const override { return (end_ - start_).Length(); }

 private:
  Transform* transform_;
  Vector3 start_{}, end_;
  float power_;
  int jumps_;
};

// Which value an oscillation moves, always relative to where it stood when it started.
enum class OscillationChannel { LocalPosition, LocalRotation, LocalScale };

// Punch and shake: a path of offsets visited at equal time steps, ending on offset zero, so
// the target ends exactly where it started.
class OscillationTween final : public Tween {
 public:
  OscillationTween(Transform& transform, OscillationChannel channel, std::vector<Vector3> offsets);
  void Update(float t) override;

 protected:
  void Startup() override;

 private:
  Vector3 Read() const;
  void Write(Vector3 v);

  Transform* transform_;
  OscillationChannel channel_;
  std::vector<Vector3> offsets_;  // offsets_[0] is zero, as is the last
  Vector3 base_{};
};

// Offsets of a punch: out to `punch`, then back and forth with decreasing amplitude
// (`elasticity` 0..1 scales the back-swing), `vibrato` swings per second.
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity);
// Offsets of a shake: random directions (each turned by up to `randomness` degrees from
// the opposite of the last), scaled by `strength` per axis, fading out if asked.
std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness,
                                  bool fadeOut, std::mt19937& rng);

}  // namespace engine::tween
