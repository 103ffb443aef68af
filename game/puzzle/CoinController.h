#pragma once
// Stand-in for the coin display and its coin flights: the balance text the game controller sets.
// Nothing is drawn by it until the coin display lands (the screens show the balance themselves);
// the full controller replaces this file.
#include "game/framework/SingletonComponent.h"

namespace Quillo {

class CoinController : public SingletonComponent<CoinController> {
  ENGINE_COMPONENT(CoinController)
 public:
  /// Shows `coins` as the balance (nothing yet).
  void SetCoinsText(int coins) {}
};

}  // namespace Quillo
