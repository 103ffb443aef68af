#pragma once
// How a screen appears or disappears: at once, or animated as a fade or a horizontal swipe.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Signal.h"
#include "game/framework/UIAnimation.h"

namespace Vesk {

struct TransitionInfo {
  enum class Type { Fade = 0, Swipe = 1 };

  /// False: the screen is shown or hidden at once.
  bool animate = false;
  Type animationType = Type::Fade;
  /// Seconds of the animation (0 when the change is immediate).
  float animationDuration = 0.3f;
  UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
  /// The easing of UIAnimation::Style::Custom.
  engine::AnimationCurve animationCurve;
  /// Raised at every transition that uses this info.
  engine::Signal<> onTransition;
};

}  // namespace Vesk
