#pragma once
// A custom easing curve made of keyframes. Between two keys the value follows a cubic Hermite
// spline shaped by the keys' tangents; before the first and after the last key it stays at that
// key's value. An infinite tangent makes the segment a step (it holds the left key's value).
#include <initializer_list>
#include <vector>

namespace engine {

/// One key of a curve: value at a time, with the slopes arriving at and leaving it.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// A curve through `keys`, sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// A smooth S from (t0, v0) to (t1, v1): flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// The value `v` from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);

  /// The curve's value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  /// Inserts a key at its place in time order; returns its index.
  int AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
