/*
 * Pays coins through the game controller, reading the balance before and after so the coin display
 * can animate from the old amount to the new one.
 */
#include "game/services/MyAdsManager.h"

#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"

namespace Quillo {

void MyAdsManager::Reward(int coins, const std::vector<engine::Object*>& markers) {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  const int before = gc->Coins();
  gc->GiveCoins(coins, false);
  if (CoinController* display = CoinController::Instance()) display->AnimateCoins(before, gc->Coins(), markers);
}

}  // namespace Quillo
