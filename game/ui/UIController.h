#pragma once
// Stand-in for the UI controller: the operations the game controller and the framework call on
// it. Each does nothing until the UI controller lands, except the stored level-up flag, whose key
// is fixed; the full controller replaces this file.
#include "engine/storage/Prefs.h"
#include "game/framework/SingletonComponent.h"

namespace Quillo {

class UIController : public SingletonComponent<UIController> {
  ENGINE_COMPONENT(UIController)
 public:
  /// "Key_Need_Show_Effect_Level_Up" (int, default 0): the play button plays its level-up effect
  /// at its next update.
  static bool IsNeedShowEffectLevelUp() {
    return engine::Prefs::Current().GetInt("Key_Need_Show_Effect_Level_Up", 0) == 1;
  }
  static void SetIsNeedShowEffectLevelUp(bool value) {
    engine::Prefs::Current().SetInt("Key_Need_Show_Effect_Level_Up", value ? 1 : 0);
    engine::Prefs::Current().Flush();
  }

  /// A level has started: captions, background and top bar follow it (nothing yet).
  void OnNewLevelStarted() {}
  /// Starts or stops the idle highlight of the hint buttons (nothing yet).
  void SetAutoHighlightButton() {}
  /// Switches the puzzle page between the daily game and the normal game (nothing yet).
  void ShowUIDailyGamePlay(bool isDailyGame) {}
  /// Offers the rating panel when the completed level count calls for it (nothing yet).
  void ShowRateApp() {}
  /// Shows or hides the top bar (nothing yet).
  void ShowHideTopBarContainer(bool show) {}
  /// Refreshes the rewarded-ad button of the puzzle page (nothing yet).
  void CheckButtonReward() {}
  /// Refreshes the main screen (nothing yet).
  void UpdateUI() {}
  /// Shows the level caption of the top bar (nothing yet).
  void ShowTextLevel() {}
  /// Shows the top bar's back button (nothing yet).
  void ShowBackButtonContainer() {}
};

}  // namespace Quillo
