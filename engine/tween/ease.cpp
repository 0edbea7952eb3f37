/*
 * Maps normalised time to eased progress with closed-form curves and no state. Evaluate settles
 * both ends itself, then Curve picks a formula by enum value. Many curves come from one "in"
 * shape: 1 - in(1 - t) turns it into the "out" form, and InOut joins both halves.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes inBack negative until x reaches 1.70158 / 2.70158, about 0.63, after which it climbs to 1.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness that meet at height 1. Since d * d equals n, the first reaches
// 1 at t = 1 / d; the next bottoms out at 0.75 when t = 1.5 / d and is back at 1 when t = 2 / d.
// Changing one constant alone opens a jump between arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // A quarter-period shift puts the sine at -1 when t is 1, so the negated result ends on 1. At t
  // = 0 the formula leaves about -0.0005, which Evaluate replaces with 0.
  constexpr float s = kElasticPeriod / 4;
  const float u = t - 1;
  return -std::pow(2.f, 10 * u) * std::sin((u - s) * (2 * kPi) / kElasticPeriod);
}

float OutElastic(float t) {
  constexpr float s = kElasticPeriod / 4;
  return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

// In-out built from an "in" curve: first half is in, second half its mirror.
template <typename F>
float InOut(F in, float t) {
  // For a square curve, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The halves meet at 0.5
  // because each "in" curve reaches 1 at 1.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float Curve(Ease ease, float t) {
  // Returns a function because InOut needs a curve to call, whereas outPow computes its value at
  // once.
  auto inPow = [](int n) { return [n](float x) { return Power(x, n); }; };
  auto outPow = [](int n, float x) { return 1 - Power(1 - x, n); };
  // The power alone would give 2^-10, about 0.001, at x = 0.
  auto inExpo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * (x - 1)); };
  // The max keeps a rounding error from putting a negative number under the root, which would give
  // NaN.
  auto inCirc = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
  auto inBack = [](float x) { return x * x * ((kBackOvershoot + 1) * x - kBackOvershoot); };
  auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return inSine(t);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return outPow(2, t);
    case Ease::InOutQuad:
      return InOut(inPow(2), t);
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return outPow(3, t);
    case Ease::InOutCubic:
      return InOut(inPow(3), t);
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return outPow(4, t);
    case Ease::InOutQuart:
      return InOut(inPow(4), t);
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return outPow(5, t);
    case Ease::InOutQuint:
      return InOut(inPow(5), t);
    case Ease::InExpo:
      return inExpo(t);
    case Ease::OutExpo:
      return 1 - inExpo(1 - t);
    case Ease::InOutExpo:
      return InOut(inExpo, t);
    case Ease::InCirc:
      return inCirc(t);
    case Ease::OutCirc:
      return 1 - inCirc(1 - t);
    case Ease::InOutCirc:
      return InOut(inCirc, t);
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return 1 - inBack(1 - t);
    case Ease::InOutBack:
      return InOut(inBack, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
    case Ease::InBounce:
      return inBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(inBounce, t);
  }
  // Reached only by a value outside the enum, which then behaves as Linear.
  return t;
}

}  // namespace

// NaN fails t > 0 and so gives 0, as negative times do; Curve sees only times strictly between 0
// and 1.
float Evaluate(Ease ease, float t) {
  // The end points are exact whatever the curve's arithmetic does near them, so a
  // finished tween lands exactly on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Curve(ease, t);
}

// Names are found by position, so they must keep the order of Ease. The array takes its size from
// kAllEases: a surplus name does not compile, but a forgotten one leaves an empty string at the
// end.
std::string_view EaseName(Ease ease) {
  static constexpr std::array<std::string_view, kAllEases.size()> kNames = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : "Unknown";
}

}  // namespace engine::tween
