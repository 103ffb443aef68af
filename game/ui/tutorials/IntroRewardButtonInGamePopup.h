#pragma once
// The introduction of the rewarded-video button at the level where it first shows: it points at
// the button, which offers coins for a short video.
#include "game/ui/tutorials/IntroSpotlightPopup.h"
#include "game/ui/tutorials/TutorialFlags.h"

namespace Quillo {

class IntroRewardButtonInGamePopup : public IntroSpotlightPopup {
  ENGINE_COMPONENT(IntroRewardButtonInGamePopup)
 public:
  static constexpr const char* kPopupId = "IntroRewardButtonInGamePopup";
  static constexpr const char* kShownKey = "Key_Is_Show_RewardButtonInGame";
  /// The popup's look is built: the level start may open it.
  static constexpr bool IsBuilt = true;

  /// Whether the introduction has been shown (stored in "Key_Is_Show_RewardButtonInGame").
  static bool IsShowed() { return TutorialFlags::IsShown(kShownKey); }
  static void SetShowed(bool shown) { TutorialFlags::SetShown(kShownKey, shown); }

  /// Builds the inactive introduction under `parent`.
  static IntroRewardButtonInGamePopup* Build(engine::Object* parent);
};

}  // namespace Quillo
