#pragma once
// The arithmetic a value tween needs, for every value type it animates.
#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/core/math.h"

namespace engine::tween {

inline float Plus(float a, float b) {
  return a + b;
}
inline Vector2 Plus(Vector2 a, Vector2 b) {
  return a + b;
}
inline Vector3 Plus(Vector3 a, Vector3 b) {
  return a + b;
}
inline Color Plus(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Minus(float a, float b) {
  return a - b;
}
inline Vector2 Minus(Vector2 a, Vector2 b) {
  return a - b;
}
inline Vector3 Minus(Vector3 a, Vector3 b) {
  return a - b;
}
inline Color Minus(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Times(float a, float s) {
  return a * s;
}
inline Vector2 Times(Vector2 a, float s) {
  return a * s;
}
inline Vector3 Times(Vector3 a, float s) {
  return a * s;
}
inline Color Times(Color a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}

inline float Magnitude(float a) {
  return std::fabs(a);
}
inline float Magnitude(Vector2 a) {
  return a.Length();
}
inline float Magnitude(Vector3 a) {
  return a.Length();
}
inline float Magnitude(Color a) {
  return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
}

// A start value given to From(value), converted to the tween's own type where that makes
// sense (a Vector2 for a Vector3 tween keeps z at 0).
using AnyValue = std::variant<float, Vector2, Vector3, Color>;

template <typename T>
bool ConvertValue(const AnyValue& in, T& out) {
  if (const T* same = std::get_if<T>(&in)) {
    out = *same;
    return true;
  }
  if constexpr (std::is_same_v<T, Vector3>) {
    if (const auto* v2 = std::get_if<Vector2>(&in)) {
      out = Vector3(*v2);
      return true;
    }
  }
  if constexpr (std::is_same_v<T, Vector2>) {
    if (const auto* v3 = std::get_if<Vector3>(&in)) {
      out = v3->xy();
      return true;
    }
  }
  return false;
}

}  // namespace engine::tween
