/*
 * Launches one level from the home page: the static launch marks and IsGamePlay are set before
 * StartLevel, so code running inside it already sees them.
 */
#include "game/puzzle/controller/HomeScreen.h"

#include "game/events/EventThurdayPopup.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/UIController.h"

namespace Quillo {

void HomeScreen::PlayLevel(int gameLevelNumber, bool fromQuestPopup) {
  GameController* gc = GameController::Instance();
  // Without a running controller the call ends here, leaving the marks, the screen and analytics
  // untouched.
  if (!gc) return;
  EventThurdayPopup::IsOpenGameFromThisPopup = false;
  MiniQuest1Popup::IsOpenGameFromThisPopup = fromQuestPopup;
  GameController::IsDailyGame = false;
  gc->IsGamePlay = true;
  gc->StartLevel(gameLevelNumber);
  if (Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance()) screens->Show(Vesk::ScreenManager::kGameScreenId);
  if (UIController* ui = UIController::Instance()) ui->CheckButtonReward();
  GameAnalytics::LogEventWithParamLevel("LEVEL", gameLevelNumber);
  GameAnalytics::SetProperties("Level_unlocked", std::to_string(gameLevelNumber));
}

}  // namespace Quillo
