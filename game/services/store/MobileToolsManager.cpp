/*
 * Turns the identifier of a completed purchase into calls on the game controller. Awake builds the
 * list of actions from the store's settings unless one is already there, then finds or creates the
 * purchase manager and listens for its purchases. Each purchase runs through the whole list, so a
 * product may have several grants.
 */
#include "game/services/store/MobileToolsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/Purchaser.h"

namespace Quillo {

std::function<void()> MobileToolsManager::GrantAction(const IAPGrantData& grant) {
  using Give = void (GameController::*)(int);
  // Copied by value, because the returned function outlives the settings entry it was made from.
  const int coins = grant.coins;
  auto with = [coins](Give give) {
    return [coins, give] {
      // The controller is looked up when the grant runs, not when it is built, so the action
      // follows whichever instance exists then. With none, nothing is granted.
      if (GameController* gc = GameController::Instance()) (gc->*give)(coins);
    };
  };
  // Built separately because this operation takes a second argument and so doesn't fit the Give
  // signature.
  if (grant.grant == "GiveCoinsIAP")
    return [coins] {
      if (GameController* gc = GameController::Instance()) gc->GiveCoinsIAP(coins, false);
    };
  if (grant.grant == "GiveCoinsIAPNoAds") return with(&GameController::GiveCoinsIAPNoAds);
  if (grant.grant == "GiveCoinsIAPSparPaket") return with(&GameController::GiveCoinsIAPSparPaket);
  if (grant.grant == "GiveCoinsIAPSuperPaket") return with(&GameController::GiveCoinsIAPSuperPaket);
  if (grant.grant == "GiveCoinsIAPExtraPaket") return with(&GameController::GiveCoinsIAPExtraPaket);
  if (grant.grant == "GiveCoinsIAPBonusWord")
    return [] {
      if (GameController* gc = GameController::Instance()) gc->GiveCoinsIAPBonusWord();
    };
  return {};
}

void MobileToolsManager::Awake() {
  // A list that already has entries is kept as it is, and the settings aren't added to it.
  if (iapActions.empty()) {
    const PurchaseAssetSettings* settings = Purchaser::Instance() ? &Purchaser::Instance()->asset : nullptr;
    for (const IAPGrantData& g : (settings ? *settings : PurchaseAssetSettings::Shipped()).listGrant) {
      std::function<void()> action = GrantAction(g);
      if (!action) {
        engine::Log::Error("[MobileToolsManager] Unknown grant \"" + g.grant + "\" for " + g.productID);
        continue;
      }
      iapActions.push_back({g.productID, std::move(action)});
    }
  }
  // The manager may sit under this object and not be awake yet.
  IAPManager* manager = Owner()->GetComponentInChildren<IAPManager>(true);
  // A manager below this object comes first, then the registered instance; one is created only
  // when both are absent, which avoids a second manager.
  if (!manager) manager = IAPManager::Instance();
  if (!manager) manager = Owner()->CreateChild(IAPManager::kObjectName)->AddComponent<IAPManager>();
  manager->OnProductPurchased.Connect(LifeWatch(), [this](std::string id) { OnIapProductPurchased(id); });
}

void MobileToolsManager::OnIapProductPurchased(const std::string& productId) {
  // The count goes to the log, where 0 shows that a purchase had no action bound to it.
  int ran = 0;
  for (const IapAction& action : iapActions)
    if (action.productId == productId && action.grant) {
      action.grant();
      ++ran;
    }
  engine::Log::Info("[MobileToolsManager] Purchased " + productId + ": " + std::to_string(ran) + " grant(s)");
}

}  // namespace Quillo
