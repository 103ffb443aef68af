// The coin grants every part of the game changes the balance through, and the dictionary loader.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/MyAdsManager.h"

namespace Quillo {

// Changes the coin balance and the counters tied to it, and loads the word dictionary in the
// background. Every grant here ends in SetCoins, and the callers differ in whether they redraw the
// label, record a purchase or add hints. The purchase grants are layered: a named pack calls
// GiveCoinsIAPPack, which calls GiveCoinsIAP. The dictionary takes two steps: LoadWordFile starts
// a worker, and PollWordFile must be called repeatedly until it has taken the result.
void GameController::RefreshCoinsLabel() {
  if (CoinController* coins = CoinController::Instance()) coins->ShowBalance(Coins());
}

// The label is not redrawn here, unlike in AddMoreCoins. With coinsMultiplier at 2, a grant of 10
// adds 20 when applyMultiplier is set and 10 otherwise.
void GameController::GiveCoins(int coins, bool applyMultiplier) {
  SetCoins(Coins() + (applyMultiplier ? coins * coinsMultiplier : coins));
}

void GameController::AddMoreCoins(int coins) {
  SetCoins(Coins() + coins);
  RefreshCoinsLabel();
}

void GameController::GiveCoinsIAP(int coins, bool isRemoveAds) {
  // A remove-ads purchase skips the purchase flag and running total but still adds its coins
  // below.
  if (!isRemoveAds) {
    SetIsPurchasedAnyCoin(true);
    SetCountAllCoinsPurchase(CountAllCoinsPurchase() + coins);
    // Sent after the total is raised, so the property includes this purchase.
    GameAnalytics::SetProperties("Purchase", std::to_string(CountAllCoinsPurchase()));
  }
  SetCoins(Coins() + coins);
  RefreshCoinsLabel();
}

void GameController::GiveCoinsIAPNoAds(int coins) {
  GiveCoinsIAP(coins, true);
  SetIsPurchaseRemoveAds(true);
  MyAdsManager::HideAllAdsWhenActiveUnlock();
}

void GameController::GiveCoinsIAPPack(int coins, int freeHints) {
  GiveCoinsIAP(coins, false);
  // Both hint counters grow by the full amount: freeHints of 5 gives 5 of one kind and 5 of the
  // other.
  SetCountingKeyHint1(CountingKeyHint1() + freeHints);
  SetCountingKeyHintTarget(CountingKeyHintTarget() + freeHints);
  RefreshHintButtons();
}

void GameController::GiveCoinsIAPSparPaket(int coins) { GiveCoinsIAPPack(coins, 5); }
void GameController::GiveCoinsIAPSuperPaket(int coins) { GiveCoinsIAPPack(coins, 10); }
void GameController::GiveCoinsIAPExtraPaket(int coins) { GiveCoinsIAPPack(coins, 30); }

void GameController::GiveCoinsIAPBonusWord() {
  // Read before the grant so that the animation can count from the old balance to the new one.
  const int before = Coins();
  GiveCoinsIAP(ExtraWords::CountExtra() * 25, false);
  // The count may be cleared only after the line above has turned it into coins; 4 extra words
  // give 100.
  ExtraWords::SetCountExtra(0);
  ExtraWords* display = extraWords.Get();
  if (display) display->SetNumExtraWordsFound(0);
  if (CoinController* coins = CoinController::Instance())
    coins->AnimateCoins(before, Coins(), std::vector<engine::Object*>(5, display ? display->Owner() : nullptr));
}

void GameController::GiveRewardWhenReachLevel13(int coins, int hint1) {
  SetCoins(Coins() + coins);
  SetCountingKeyHint1(CountingKeyHint1() + hint1);
  RefreshHintButtons();  // the coin label is left to the caller's coin flight
}

void GameController::GiveRewardLevel(int coins, int hint1, int hintTarget) {
  SetCoins(Coins() + coins);
  SetCountingKeyHint1(CountingKeyHint1() + hint1);
  SetCountingKeyHintTarget(CountingKeyHintTarget() + hintTarget);
  RefreshCoinsLabel();
}

void GameController::GiveRewardQuest(int coins) { AddMoreCoins(coins); }

void GameController::TestSparPack() { GiveCoinsIAPSparPaket(1000); }
void GameController::TestGiveCoinsIAPSuperPaket() { GiveCoinsIAPSuperPaket(1000); }
void GameController::TestGiveCoinsIAPExtraPaket() { GiveCoinsIAPExtraPaket(3000); }
void GameController::TestSubCoin() { AddMoreCoins(-1); }

// --- dictionary ---

void GameController::LoadWordFile() {
  // A running worker blocks a second start just as a finished load does, so repeated calls are
  // harmless.
  if (dictionaryLoaded_ || dictionaryWorker_) return;
  dictionaryWorker_ =
      LoadAllWordsDictionaryWorker::StartWithAsset(LoadAllWordsDictionaryWorker::ChosenFile(wordsFile, wordsFileVersionB));
}

void GameController::PollWordFile() {
  // Returns at once while there is no worker or it is still busy. The flag below is set only after
  // the words are taken, and word judging relies on that order.
  if (!dictionaryWorker_ || !dictionaryWorker_->TakeIfStopped(allWords)) return;
  dictionaryWorker_.reset();
  dictionaryLoaded_ = true;
  engine::Log::Info("[GameController] Dictionary loaded: " + std::to_string(allWords.Size()) + " words");
}

}  // namespace Quillo
