/*
 * Connects the game to the purchase service and holds the callbacks of the one purchase in
 * progress. Start initializes the service, and success publishes it through the shared controller
 * pointers that product lookups use. BuyProductID stores the callbacks and starts the purchase;
 * the service answers through ProcessPurchase or OnPurchaseFailed, which take the callbacks out
 * before running them. Products that arrive without a request go out as an event instead.
 * OnDestroy detaches the service again.
 */
#include "game/services/store/PurchaserControl.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/framework/SaveManager.h"

namespace Quillo {
namespace {

// Writes the save file now, so a delivered purchase is on disk before the service forgets it.
void SaveGameNow() {
  // Without a save manager in the scene nothing is written.
  if (auto* saves = engine::SceneManager::FindObjectOfType<Vesk::SaveManager>()) saves->Save();
}

}  // namespace

// Null when there is no wrapper or when the instance is a plain Purchaser, so callers have to
// check.
PurchaserControl* PurchaserControl::Current() { return dynamic_cast<PurchaserControl*>(Purchaser::Instance()); }

void PurchaserControl::Start() {
  if (!IsInitialized()) InitializePurchasing();
}

// The service goes with the scene's wrapper; the next scene's wrapper initializes it again
// (reading the records afresh and delivering what was paid meanwhile).
void PurchaserControl::OnDestroy() {
  SandboxStore& store = SandboxStore::Instance();
  if (storeController == &store) {
    store.Shutdown(this);
    // The pointers are shared by all wrappers, so they are cleared only if the service is really
    // down after this wrapper's shutdown.
    if (!store.IsInitialized()) storeController = extensionProvider = nullptr;
  }
  Purchaser::OnDestroy();
}

void PurchaserControl::InitializePurchasing() {
  if (IsInitialized()) return;
  SandboxStore::Instance().Initialize(asset.listPack, this);
}

void PurchaserControl::OnInitialized() {
  // Set before the event goes out, because its listeners look up products through this pointer.
  storeController = extensionProvider = &SandboxStore::Instance();
  for (const StoreProduct& p : storeController->Products())
    if (p.hasReceipt) engine::Log::Info("Product buyed : " + p.id);
  OnInitializedEvent.Emit(true);
}

void PurchaserControl::OnInitializeFailed(const std::string& reason) {
  engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
  OnInitializedEvent.Emit(false);
}

void PurchaserControl::BuyProductID(const std::string& productId, std::function<void()> onSuccess,
                                    std::function<void()> onFailed) {
  // Stored before the purchase starts, since the answer is matched against this identifier and
  // uses these callbacks.
  saveCurrentId = productId;
  saveBuySuccess = std::move(onSuccess);
  saveBuyFailed = std::move(onFailed);
  if (!IsInitialized()) {
    engine::Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  const StoreProduct* product = storeController->WithId(productId);
  if (!product || !product->availableToPurchase) {
    engine::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  engine::Log::Info("Purchasing product asychronously: '" + productId + "'");
  storeController->InitiatePurchase(productId);
}

ProcessingResult PurchaserControl::ProcessPurchase(const PurchaseEvent& purchase) {
  const std::string& id = purchase.productId;
  // A restored product never counts as requested, even if the same product is being bought at that
  // moment.
  const bool requested = !purchase.restored && !saveCurrentId.empty() && id == saveCurrentId;
  // The callbacks leave the members before one of them runs, so a callback that starts the next
  // purchase can store its own without having them cleared afterwards.
  std::function<void()> success = std::move(saveBuySuccess);
  std::function<void()> failed = std::move(saveBuyFailed);
  saveBuySuccess = nullptr;
  saveBuyFailed = nullptr;
  if (requested) {
    saveCurrentId.clear();
    engine::Log::Info("ProcessPurchase: PASS. Product: '" + id + "'");
    if (success) success();
  } else if (purchase.restored || purchase.fromEarlierRun) {
    // Paid before (or owned and restored): the game still gets it, the current purchase keeps
    // its callbacks.
    saveBuySuccess = std::move(success);
    // Put back before the event is raised, so the purchase still in progress can finish normally.
    saveBuyFailed = std::move(failed);
    engine::Log::Info(std::string("ProcessPurchase: PASS. Product: '") + id + "' (" +
                      (purchase.restored ? "restored" : "paid in an earlier run") + ")");
    OnUnrequestedPurchase.Emit(id, purchase.restored);
  } else {
    // Neither requested, restored nor from an earlier run: the purchase in progress is ended as
    // failed, yet the service is still told that this product is complete.
    saveCurrentId.clear();
    engine::Log::Info("ProcessPurchase: FAIL. Unrequested product: '" + id + "'");
    if (failed) failed();
  }
  // Comes after the callbacks and events above, so that what they granted is part of the save.
  if (!purchase.restored) SaveGameNow();
  return ProcessingResult::Complete;
}

void PurchaserControl::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  std::function<void()> failed = std::move(saveBuyFailed);
  saveBuySuccess = nullptr;
  saveBuyFailed = nullptr;
  saveCurrentId.clear();
  // Has to be set before the callback runs, because IAPManager's callback reads the reason from
  // here.
  lastFailureReason = ToString(reason);
  if (failed) failed();
  engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + ToString(reason));
}

void PurchaserControl::RestorePurchases() {
  if (!IsInitialized()) {
    engine::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  engine::Log::Info("RestorePurchases started ...");
  // The result is only logged; the restored products themselves are handled in ProcessPurchase.
  extensionProvider->RestoreTransactions([](bool result) {
    engine::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
  });
}

std::string PurchaserControl::GetPriceLocalized(const std::string& productId) const {
  if (!IsInitialized()) return "";
  const StoreProduct* product = storeController->WithId(productId);
  return product ? product->localizedPriceString : "";
}

std::string PurchaserControl::GetPrice(float defaultPrice, const std::string& productId, bool isPurchase) const {
  if (isPurchase) {
    const std::string localized = GetPriceLocalized(productId);
    return localized.empty() ? PurchaseAssetSettings::FormatEuro(defaultPrice) : localized;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(defaultPrice));
  return text;
}

}  // namespace Quillo
