/*
 * Deactivates its object when the purchase manager reports the product as owned; nothing here
 * activates it again.
 */
#include "game/services/store/IAPProductHideObject.h"

#include "engine/core/Object.h"
#include "game/services/store/IAPManager.h"

namespace Quillo {

void IAPProductHideObject::Awake() {
  IAPManager* manager = IAPManager::Instance();
  if (!manager) return;
  // The identifier is ignored because Refresh asks about this object's own product anyway.
  auto check = [this](std::string) { Refresh(); };
  // Connections made with the life watch end with this component.
  manager->OnProductPurchased.Connect(LifeWatch(), check);
  manager->OnProductRestored.Connect(LifeWatch(), check);
}

void IAPProductHideObject::Refresh() {
  IAPManager* manager = IAPManager::Instance();
  if (manager && manager->IsOwned(productId)) Owner()->SetActive(false);
}

}  // namespace Quillo
