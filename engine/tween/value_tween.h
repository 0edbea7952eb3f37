#pragma once
// Tweens of one value between a start and an end: the kind behind every move, rotation,
// scale, fade and colour. A subclass says how to read and write the value; this class
// handles to / from / relative and shows lerp(start, end, t) (extrapolated for
// incremental laps).
#include <functional>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/tween/value_math.h"

namespace engine::tween {

// Type-erased From(), so a handle can set a start value on any value tween.
class FromSettable {
 public:
  virtual ~FromSettable() = default;
  // From(): start at the given end value and travel back to the current value.
  virtual void FromTarget() = 0;
  // From(value): start at `value` and travel to the given end value.
  virtual bool FromValue(const AnyValue& value) = 0;
};

template <typename T>
class ValueTween : public Tween, public FromSettable {
 public:
  explicit ValueTween(T endValue) : end_input_(endValue) {}

  void FromTarget() override {
    if (started()) return;
    // The value is applied at once, as the tween will show it when it plays.
    const T current = Get();
    from_ = settings.relative ? Plus(current, end_input_) : end_input_;
    end_ = current;
    mode_ = Mode::FromTarget;
    Set(from_);
  }
  bool FromValue(const AnyValue& value) override {
    if (started()) return false;
    T v{};
    if (!ConvertValue(value, v)) return false;
    from_ = v;
    mode_ = Mode::FromValue;
    Set(from_);
    return true;
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

  void Update(float t) override { Set(Plus(start_, Times(change_, t))); }

 protected:
  virtual T Get() const = 0;
  virtual void Set(const T& value) = 0;

  void Startup() override {
    switch (mode_) {
      case Mode::To:
        start_ = Get();
        end_ = settings.relative ? Plus(start_, end_input_) : end_input_;
        break;
      case Mode::FromTarget:
        start_ = from_;
        break;
      case Mode::FromValue:
        start_ = from_;
        end_ = settings.relative ? Plus(from_, end_input_) : end_input_;
        break;
    }
    change_ = Minus(end_, start_);
  }
  float LapDistance() const override { return Magnitude(change_); }

 private:
  enum class Mode { To, FromTarget, FromValue };
  T end_input_;
  T start_{}, end_{}, change_{}, from_{};
  Mode mode_ = Mode::To;
};

// A value read and written through two functions (for modules that add their own
// shortcuts: fades and colours of renderers, images and canvas groups).
template <typename T>
class AccessorTween final : public ValueTween<T> {
 public:
  AccessorTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : ValueTween<T>(endValue), getter_(std::move(getter)), setter_(std::move(setter)) {}

 protected:
  T Get() const override { return getter_ ? getter_() : T{}; }
  void Set(const T& value) override {
    if (setter_) setter_(value);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
};

// A float that exists only in the tween, handed to a callback at every step.
class VirtualFloatTween final : public ValueTween<float> {
 public:
  VirtualFloatTween(float from, float to, std::function<void(float)> onValue)
      : ValueTween<float>(to), value_(from), on_value_(std::move(onValue)) {}

 protected:
  float Get() const override { return value_; }
  void Set(const float& value) override {
    value_ = value;
    if (on_value_) on_value_(value);
  }

 private:
  float value_;
  std::function<void(float)> on_value_;
};

}  // namespace engine::tween
