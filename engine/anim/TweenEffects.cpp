/*
 * Computes the offsets that swing a value around its start and bring it back. A punch is a plain
 * formula of progress, while a shake is drawn once into a list of random points and afterwards
 * only interpolated, so sampling the same path again repeats the same motion.
 */
#include "engine/anim/TweenEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine::tween_effects {
namespace {
constexpr float kPi = 3.14159265358979f;
}

int PunchHalfWaves(float duration, int vibrato) {
  // Half a second at vibrato 10 gives 5 half waves.
  return std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.f, duration))));
}

float PunchWave(float t, int halfWaves, float elasticity) {
  // The negated test also sends NaN to 0.
  if (!(t > 0) || t >= 1) return 0;
  float w = std::sin(kPi * static_cast<float>(halfWaves) * t);
  if (w < 0) w *= std::clamp(elasticity, 0.f, 1.f);
  return w * (1 - t);
}

void BuildShakePath(std::vector<TweenValue>& path, const TweenValue& strength, int dims,
                    float duration, int vibrato, float randomness, bool fadeOut) {
  path.clear();
  int count = std::max(2, static_cast<int>(std::max(0, vibrato) * std::max(0.f, duration)));
  randomness = std::clamp(randomness, 0.f, 180.f);
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) angle += 180 + Random::Range(-randomness, randomness);
    // With count 5 the four random points fade 1, 0.75, 0.5, 0.25; count is at least 2, so the
    // divisor is never zero.
    float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count - 1) : 1;
    float rad = angle * kPi / 180;
    TweenValue p;
    p.v[0] = strength.v[0] * fade * std::cos(rad);
    if (dims > 1) p.v[1] = strength.v[1] * fade * std::sin(rad);
    path.push_back(p);
  }
  path.push_back(TweenValue{});
}

TweenValue SampleShake(const std::vector<TweenValue>& path, float t) {
  if (path.empty() || !(t > 0)) return {};
  if (t >= 1) return path.back();
  float scaled = t * static_cast<float>(path.size());
  // With 4 points, t = 0.375 scales to 1.5: halfway from path[0] to path[1].
  size_t seg = std::min(path.size() - 1, static_cast<size_t>(scaled));
  float local = scaled - static_cast<float>(seg);
  TweenValue from = seg == 0 ? TweenValue{} : path[seg - 1];
  return TweenValue::Lerp(from, path[seg], local);
}

}  // namespace engine::tween_effects
