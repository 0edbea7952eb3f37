/*
 * Plain float values whose operations return new results, apart from the compound assignments.
 * Equality is exact, and interpolation does not clamp its factor. Affine2D builds on Vector2:
 * Compose makes a map from translation, rotation and scale, the product chains maps from child to
 * parent, and Inverse leads back.
 */
#pragma once
// Small value types shared by every engine module: vectors, colours, rectangles, and a
// 2D affine transform used by the transform hierarchy.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not limited to [0, 1]: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a Vector2 be passed wherever a Vector3 is expected, at z = 0; xy() goes back and drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like Unity
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
};

// RGBA with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Maps 0..255 onto 0..1, so 255 gives exactly 1; values outside that range are not clamped.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Each channel is blended on its own, without weighting by alpha: halfway from clear() to
  // white() is 0.5 in all four.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vector2 p) const {
    // Both edges count as inside, so rectangles spanning 0..10 and 10..20 both contain x = 10. A
    // negative width or height contains nothing.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;

  // The smallest rectangle holding every point (`count` of them, at least one).
  static Rect Enclosing(const Vector2* points, int count) {
    // The first point seeds the bounds, which is why count must be at least one. Points (1, 5) and
    // (4, 2) give x 1, y 2, width 3, height 3.
    float minx = points[0].x, maxx = points[0].x, miny = points[0].y, maxy = points[0].y;
    for (int i = 1; i < count; ++i) {
      minx = std::min(minx, points[i].x);
      maxx = std::max(maxx, points[i].x);
      miny = std::min(miny, points[i].y);
      maxy = std::max(maxy, points[i].y);
    }
    return {minx, miny, maxx - minx, maxy - miny};
  }
};

namespace mathf {
inline constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
inline constexpr float kRad2Deg = 180.f / std::numbers::pi_v<float>;
inline float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// The tolerance is absolute, not relative: near 1000000 neighbouring floats lie 0.0625 apart, so
// there only equal values pass the default.
inline bool Approximately(float a, float b, float eps = 1e-4f) {
  return std::fabs(a - b) <= eps;
}
}  // namespace mathf

// 2D affine map: [a c tx; b d ty] applied to column vectors (x, y, 1).
struct Affine2D {
  // The defaults form the identity map.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale applies first, then rotation, then translation. With translation (5, 0), 90 degrees and
  // scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2), up to rounding.
  static Affine2D Compose(Vector2 translation, float rotationDeg, Vector2 scale) {
    const float r = rotationDeg * mathf::kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }
  // The right-hand map applies first: (A * B).Apply(p) equals A.Apply(B.Apply(p)) up to rounding.
  // Order therefore matters, and a parent's map goes on the left.
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and offsets rather than positions.
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane, such as one with a zero scale, cannot be undone; the identity
    // is returned instead of dividing by a determinant near zero.
    if (std::fabs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one sent through the inverted linear part and negated: scale
    // 2 with tx 6 gives scale 0.5 with tx -3, so 10 goes back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
