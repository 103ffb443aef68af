#pragma once
// Easing functions: map a linear progress t in [0, 1] to an eased progress. Every ease returns
// exactly 0 at t = 0 and exactly 1 at t = 1, so tweens land on their end values.
#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// Number of values in Ease, for iterating over all of them.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased progress of `t` (clamped to [0, 1]); Back and Elastic eases leave [0, 1] in between.
float Evaluate(Ease ease, float t);

/// The ease's name as written in code ("OutBack"), for logs.
const char* EaseName(Ease ease);

}  // namespace engine
