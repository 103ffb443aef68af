#pragma once
// The introduction of the bonus-word button after the first bonus word: it points at the button
// and closes by itself after 5 s.
#include "game/ui/tutorials/IntroSpotlightPopup.h"
#include "game/ui/tutorials/TutorialFlags.h"

namespace Quillo {

class IntroBonusWordPopup : public IntroSpotlightPopup {
  ENGINE_COMPONENT(IntroBonusWordPopup)
 public:
  static constexpr const char* kPopupId = "IntroBonusWordPopup";
  static constexpr const char* kShownKey = "Key_Is_Show_Intro_Bonus_Word";

  /// Whether the introduction has been shown (stored in "Key_Is_Show_Intro_Bonus_Word").
  static bool IsShowed() { return TutorialFlags::IsShown(kShownKey); }
  static void SetShowed(bool shown) { TutorialFlags::SetShown(kShownKey, shown); }

  /// Builds the inactive introduction under `parent`.
  static IntroBonusWordPopup* Build(engine::Object* parent);
};

}  // namespace Quillo
