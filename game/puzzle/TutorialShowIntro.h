#pragma once
// Stand-in for the first-level tutorial's hand and text box: what the end of a level hides. The
// full tutorial replaces this file.
#include "engine/core/Component.h"

namespace Quillo {

class TutorialShowIntro : public engine::Component {
  ENGINE_COMPONENT(TutorialShowIntro)
 public:
  /// Hides the pointing hand (nothing yet).
  void HideHand() {}
  /// Hides the tutorial text box (nothing yet).
  void HideTextBox() {}
};

}  // namespace Quillo
