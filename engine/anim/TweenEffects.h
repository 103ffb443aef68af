#pragma once
// The wave shapes of punch and shake tweens, as offsets from the start value.
#include <vector>

#include "engine/anim/TweenValue.h"

namespace engine::tween_effects {

/// Punch factor at progress `t`: swings between +1 and -elasticity with `halfWaves` half
/// oscillations, decaying linearly to exactly 0 at t = 1.
float PunchWave(float t, int halfWaves, float elasticity);

/// Half oscillations of a punch of `duration` seconds and `vibrato` swings per second (at least 1).
int PunchHalfWaves(float duration, int vibrato);

/// Fills `path` with the jitter points of a shake: max(2, vibrato x duration) offsets drawn from
/// engine::Random, each turning about 180 +- `randomness` degrees from the last, shrinking to zero
/// when `fadeOut`; the last offset is always zero so the shake ends where it began. Only the first
/// `dims` components (1 or 2) are used; strength gives each component's amplitude.
void BuildShakePath(std::vector<TweenValue>& path, const TweenValue& strength, int dims,
                    float duration, int vibrato, float randomness, bool fadeOut);

/// Offset at progress `t` along a shake path that starts at zero (straight segments, equal time).
TweenValue SampleShake(const std::vector<TweenValue>& path, float t);

}  // namespace engine::tween_effects
