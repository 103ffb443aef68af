#pragma once
// The introduction of a hint button at the level where it unlocks: a copy of the button labelled
// "free", a hand tapping it and the explanation. One instance introduces the random-letter hint
// ("poupIntroHint"), the other, marked `isHintTarget`, the target hint ("poupIntroHintTarget").
#include "game/ui/tutorials/IntroSpotlightPopup.h"

namespace Quillo {

class IntroHintPopup : public IntroSpotlightPopup {
  ENGINE_COMPONENT(IntroHintPopup)
 public:
  static constexpr const char* kPopupId = "poupIntroHint";
  static constexpr const char* kTargetPopupId = "poupIntroHintTarget";

  bool isHintTarget = false;

  /// Builds the inactive introduction of the target hint (`isHintTarget`) or the random hint.
  static IntroHintPopup* Build(engine::Object* parent, bool isHintTarget);
};

}  // namespace Quillo
