#pragma once
// The value a tween animates, stored as four floats so one tween type serves floats, vectors and
// colours: a float uses x, a Vec2 uses x and y, a Color uses all four channels on a 0..255 scale.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

enum class TweenValueType : unsigned char { Float, Vec2, Color };

struct TweenValue {
  float v[4] = {0, 0, 0, 0};

  static TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
  static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
  static TweenValue Of(Color c) { return {{float(c.r), float(c.g), float(c.b), float(c.a)}}; }

  float AsFloat() const { return v[0]; }
  Vec2 AsVec2() const { return {v[0], v[1]}; }
  /// Channels rounded to the nearest step and clamped to 0..255.
  Color AsColor() const {
    auto ch = [](float x) {
      return static_cast<unsigned char>(x <= 0 ? 0 : (x >= 255 ? 255 : std::lround(x)));
    };
    return {ch(v[0]), ch(v[1]), ch(v[2]), ch(v[3])};
  }

  TweenValue operator+(const TweenValue& o) const {
    return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
  }
  TweenValue operator-(const TweenValue& o) const {
    return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
  }
  TweenValue operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }

  /// Interpolation that returns exactly `a` at t = 0 and exactly `b` at t = 1.
  static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
    float u = 1 - t;
    return {{a.v[0] * u + b.v[0] * t, a.v[1] * u + b.v[1] * t, a.v[2] * u + b.v[2] * t,
             a.v[3] * u + b.v[3] * t}};
  }
};

/// Reads the animated value from a raw target pointer (no allocation, used by the shortcuts).
using TweenRawGetter = TweenValue (*)(void* target);
/// Writes the animated value to a raw target pointer.
using TweenRawSetter = void (*)(void* target, const TweenValue& value);
/// Turns the end value given at creation into the one to animate to, at the tween's start.
using TweenEndMapper = TweenValue (*)(void* target, const TweenValue& given);

}  // namespace engine
