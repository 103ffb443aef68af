/*
 * Connects a button's click to the purchase manager's restore request; without a manager the click
 * does nothing.
 */
#include "game/services/store/IAPRestorePurchasesButton.h"

#include "engine/ui/Button.h"
#include "game/services/store/IAPManager.h"

namespace Quillo {

void IAPRestorePurchasesButton::Awake() {
  if (engine::Button* b = button.Get()) b->onClick.Connect(LifeWatch(), [this] { Restore(); });
}

void IAPRestorePurchasesButton::Restore() {
  if (IAPManager* manager = IAPManager::Instance()) manager->RestorePurchases();
}

}  // namespace Quillo
