/*
 * Holds plain float and byte arithmetic for points, colours, boxes and 2D matrices, with no shared
 * state. The defaults matter: a default Affine is the identity and a default Color is opaque
 * white. A transform is built from Translate, Rotate and Scale, chained with operator*, where the
 * right-hand factor acts on the point first, and is then used through Apply or undone through
 * Inverse. Normalized and Inverse answer degenerate input with a neutral value, so callers can't
 * assume a unit vector or a true inverse.
 */
#pragma once
// Small value types shared by every engine layer: vectors, colours, rectangles, 2D transforms.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison without a tolerance: values that differ in the last bit are unequal, and so
  // is a NaN compared with itself.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing; (3, 4)
  // gives (0.6, 0.8).
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

/// 8-bit RGBA colour.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color&) const = default;
  /// From 0xRRGGBB or 0xRRGGBBAA (when `withAlpha`).
  static constexpr Color Hex(uint32_t v, bool withAlpha = false) {
    // The byte casts keep the low 8 bits of each shift. 0xFF8000 gives 255, 128, 0 and alpha 255;
    // with `withAlpha` the same value reads as 0x00FF8000, giving 0, 255, 128 and alpha 0.
    return withAlpha ? Color{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}
                     : Color{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
  }
  constexpr Color WithAlpha(float alpha) const {
    // The factor scales the present alpha rather than replacing it: alpha 128 with 0.5 gives 64.
    // Clamping it first keeps the product within a byte.
    float f = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    return {r, g, b, uint8_t(a * f + 0.5f)};
  }
  /// Per-channel interpolation, t unclamped but channels clamped to 0..255.
  static Color Lerp(Color a, Color b, float t) {
    // Clamping comes before the cast because converting an out-of-range float to uint8_t is
    // undefined. Adding 0.5 rounds to nearest: 0 to 255 at t = 0.5 is 127.5, stored as 128.
    auto ch = [t](uint8_t x, uint8_t y) {
      float v = x + (float(y) - float(x)) * t;
      return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5f));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
  }
  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// Axis-aligned rectangle: top-left corner and size (y grows downwards).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + w, y + h}; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // All four edges are inclusive, so a point on the border shared by two rectangles is inside
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  Rect Intersect(const Rect& o) const {
    // Disjoint rectangles give a zero size, not a negative one, but keep a position: x spans 0..10
    // and 20..30 give x = 20, w = 0. Test w and h to detect an overlap.
    float x0 = std::fmax(x, o.x), y0 = std::fmax(y, o.y);
    float x1 = std::fmin(x + w, o.x + o.w), y1 = std::fmin(y + h, o.y + o.h);
    return {x0, y0, std::fmax(0.f, x1 - x0), std::fmax(0.f, y1 - y0)};
  }
};

/// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// Rotation by `degrees`, counter-clockwise on screen (y down) for positive angles.
  static Affine Rotate(float degrees) {
    // The angle is negated because a positive mathematical angle turns clockwise when y points
    // down. Rotate(90) sends (1, 0) to (0, -1), which is up on screen.
    float r = -degrees * 3.14159265358979f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  /// Composition: (*this * o)(p) = this(o(p)).
  Affine operator*(const Affine& o) const {
    // Order matters: Translate({10, 0}) * Scale({2, 2}) sends (1, 1) to (12, 2), while the reverse
    // order gives (22, 2).
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine Inverse() const {
    // A zero scale on either axis makes the determinant 0. There is no inverse then, and the
    // identity returned leaves points unchanged.
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Solving p' = M*p + t for p gives inv(M)*p' - inv(M)*t, so the new translation is the
    // inverted linear part applied to t, negated.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// Average scale factor, used to size strokes and text.
  float UniformScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// t isn't clamped, so values outside 0..1 extrapolate; combine with Clamp01 where that is
// unwanted.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace engine
