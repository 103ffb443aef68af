/*
 * Stands between the store's UI and the purchase wrapper. Connect hooks the wrapper's events once,
 * and from then on its news goes out through this class's own signals. A purchase passes from
 * BuyProduct to the wrapper, and one of two callbacks brings it to Finish, which ends the busy
 * state and reports the result. Product queries read the shared store controller, so before the
 * service is ready they find no product. Ownership of the remove-ads product is turned into the
 * game's ad-free flag here as well.
 */
#include "game/services/store/IAPManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/services/store/PurchaserControl.h"

namespace Quillo {

void IAPManager::Awake() {
  SingletonComponent<IAPManager>::Awake();
  ShowOverlay(false);
  Connect();
}

// The wrapper may wake after the manager; the manager connects on first need as well.
void IAPManager::Connect() {
  // The flag is set only once a wrapper is found, so earlier calls can be repeated, while later
  // ones can't connect twice and double each event.
  if (connected_) return;
  PurchaserControl* purchaser = PurchaserControl::Current();
  if (!purchaser) return;
  connected_ = true;
  purchaser->OnInitializedEvent.Connect(LifeWatch(), [this](bool ok) {
    if (ok) ApplyOwnedRemoveAds();
    OnInitialized.Emit(ok);
  });
  purchaser->OnUnrequestedPurchase.Connect(LifeWatch(), [this](std::string id, bool restored) {
    // A purchase paid in an earlier run is announced like a new one, so its grant runs. A restored
    // product takes the other signal, which MobileToolsManager doesn't listen to, so its coins
    // aren't granted again.
    if (!restored) {
      OnProductPurchased.Emit(id);
      return;
    }
    if (id == PurchaseAssetSettings::kRemoveAdsProductId) ApplyOwnedRemoveAds();
    OnProductRestored.Emit(id);
  });
  // The wrapper may have initialized before this connection, in which case its event has already
  // gone out.
  if (purchaser->IsInitialized()) ApplyOwnedRemoveAds();
}

bool IAPManager::IsInitialized() const { return PurchaserControl::IsInitialized(); }

const StoreProduct* IAPManager::Product(const std::string& productId) const {
  return Purchaser::storeController ? Purchaser::storeController->WithId(productId) : nullptr;
}

bool IAPManager::IsAvailableToPurchase(const std::string& productId) const {
  const StoreProduct* p = Product(productId);
  return p && p->availableToPurchase;
}

bool IAPManager::IsOwned(const std::string& productId) const {
  const StoreProduct* p = Product(productId);
  return p && p->hasReceipt;
}

void IAPManager::BuyProduct(const std::string& productId) {
  Connect();
  PurchaserControl* purchaser = PurchaserControl::Current();
  if (purchasing_) {
    engine::Log::Info("[IAPManager] A purchase is already running; '" + productId + "' not started");
    return;
  }
  // BuyProductID calls neither callback for a product it turns down, so such products have to be
  // stopped before the overlay goes up.
  if (!purchaser || !IsAvailableToPurchase(productId)) {
    engine::Log::Error("[IAPManager] Cannot buy '" + productId + "': the store is not ready or does not sell it");
    OnPurchaseFailed.Emit(productId, "ProductUnavailable");
    return;
  }
  purchasing_ = true;
  // Only OnPurchaseFailed in the wrapper writes a reason; resetting it keeps an earlier purchase's
  // reason from being reported for this one.
  purchaser->lastFailureReason = "Unknown";
  ShowOverlay(true);
  purchaser->BuyProductID(
      productId, [this, productId] { Finish(productId, true, ""); },
      [this, productId, purchaser] { Finish(productId, false, purchaser->lastFailureReason); });
}

void IAPManager::Finish(const std::string& productId, bool success, const std::string& reason) {
  // Cleared before the signals go out, so a listener can start another purchase at once.
  purchasing_ = false;
  ShowOverlay(false);
  if (success)
    OnProductPurchased.Emit(productId);
  else
    OnPurchaseFailed.Emit(productId, reason);
}

void IAPManager::RestorePurchases() {
  Connect();
  if (PurchaserControl* purchaser = PurchaserControl::Current()) purchaser->RestorePurchases();
}

bool IAPManager::ApplyOwnedRemoveAds() const {
  if (!IsOwned(PurchaseAssetSettings::kRemoveAdsProductId)) return false;
  if (!GameController::IsPurchaseRemoveAds()) {
    engine::Log::Info("[IAPManager] The remove-ads product is owned: ads stay off");
    GameController::SetIsPurchaseRemoveAds(true);
  }
  MyAdsManager::HideAllAdsWhenActiveUnlock();
  return true;
}

void IAPManager::ShowOverlay(bool show) {
  if (engine::Object* o = loadingOverlay.Get()) {
    o->SetActive(show);
    if (show) o->SetAsLastSibling();
  }
}

}  // namespace Quillo
