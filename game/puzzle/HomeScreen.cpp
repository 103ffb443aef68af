/*
 * Fills the home page from the game controller and starts levels from it. Initialize makes the
 * signal connections, and each showing marks play as stopped and calls Refresh; between showings,
 * the coin text follows the balance signal. PlayLevel is static and works through singletons, so
 * it needs no page instance.
 */
#include "game/puzzle/HomeScreen.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/EventThurdayPopup.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCatalogue.h"
#include "game/puzzle/MainGridScene.h"
#include "game/services/GameAnalytics.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UIController.h"

namespace Quillo {

void HomeScreen::PlayLevel(int gameLevelNumber) {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  // These static flags outlive a level, so they are reset before StartLevel; otherwise a mark from
  // an earlier event or daily game would still be set.
  EventThurdayPopup::IsOpenGameFromThisPopup = false;
  MiniQuest1Popup::IsOpenGameFromThisPopup = false;
  GameController::IsDailyGame = false;
  gc->IsGamePlay = true;
  gc->StartLevel(gameLevelNumber);
  if (Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance()) screens->Show(Vesk::ScreenManager::kGameScreenId);
  if (UIController* ui = UIController::Instance()) ui->CheckButtonReward();
  GameAnalytics::LogEventLevel("LEVEL", gameLevelNumber);
  GameAnalytics::SetUserProperty("Level_unlocked", std::to_string(gameLevelNumber));
}

void HomeScreen::Initialize() {
  if (engine::Button* b = playButton.Get())
    play_ = b->onClick.Connect(LifeWatch(), [] {
      // The number is worked out at the click, not when connecting, so it follows later progress:
      // with 7 levels completed, the button starts level 8.
      if (const GameController* gc = GameController::Instance()) PlayLevel(gc->LastCompletedLevelNumber + 1);
    });
  if (GameController* gc = GameController::Instance())
    coinsChanged_ = gc->OnCoinsChanged.Connect(LifeWatch(), [this](int coins) {
      if (engine::Text* t = coinsText.Get()) t->SetText(MainGrid::FormatNumber(coins));
    });
}

void HomeScreen::OnShowing() {
  if (GameController* gc = GameController::Instance()) gc->IsGamePlay = false;
  Refresh();
}

void HomeScreen::Refresh() {
  const GameController* gc = GameController::Instance();
  if (!gc) return;
  const int next = gc->LastCompletedLevelNumber + 1;
  if (engine::Text* t = playButtonText.Get()) t->SetText(LanguagesManager::Text("Key.TextLevel", {std::to_string(next)}));
  if (engine::Text* t = coinsText.Get()) t->SetText(MainGrid::FormatNumber(gc->Coins()));

  const ActiveLevel& current = gc->CurrentActiveLevel;
  if (engine::Text* t = houseName.Get()) t->SetText(current.packInfo ? current.packInfo->name : std::string());
  const int total = current.TotalLevel();
  // std::clamp requires its upper bound not to be below the lower one, hence the max with 0.
  const int done = std::clamp(current.IndexLevel(gc->LastCompletedLevelNumber), 0, std::max(total, 0));
  const bool allDone = gc->IsLastLevelInGameCompleted();
  if (engine::Text* t = progressText.Get())
    t->SetText(total > 0 ? std::to_string(allDone ? total : done) + " / " + std::to_string(total) : std::string());
  // The same rule as the text: 3 of 12 levels give "3 / 12" and a fill of 0.25, and a finished
  // game shows the full total. A total of 0 gives an empty text and bar and avoids a division by
  // zero.
  if (engine::Image* fill = progressFill.Get()) fill->fillAmount = total > 0 ? float(allDone ? total : done) / float(total) : 0.f;
  // With the last level completed there is no next one to start, so the button goes away.
  if (engine::Button* b = playButton.Get()) b->Owner()->SetActive(!allDone);
}

void HomeScreen::OnCloned(const engine::CloneMap& map) {
  Screen::OnCloned(map);
  playButton.Remap(map);
  playButtonText.Remap(map);
  coinsText.Remap(map);
  houseName.Remap(map);
  progressText.Remap(map);
  progressFill.Remap(map);
}

}  // namespace Quillo
