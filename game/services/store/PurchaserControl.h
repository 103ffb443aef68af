#pragma once
// The purchase wrapper that registers the products with the purchase service, starts purchases
// by identifier and turns the service's callbacks into the caller's success and failure.
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "game/services/store/Purchaser.h"
#include "game/services/store/SandboxStore.h"

namespace Quillo {

class PurchaserControl : public Purchaser, public IStoreListener {
  ENGINE_COMPONENT(PurchaserControl)
 public:
  /// The scene's wrapper, or null.
  static PurchaserControl* Current();

  /// Raised with true when the service is ready, false when it could not start.
  engine::Signal<bool> OnInitializedEvent;
  /// A purchase the game did not start in this run: paid in an earlier run and delivered now,
  /// or owned and re-sent by a restore (`restored`).
  engine::Signal<std::string, bool> OnUnrequestedPurchase;
  /// The reason of the last failed purchase ("UserCancelled", "PaymentDeclined", ...).
  std::string lastFailureReason;

  /// Registers every product of `asset.listPack` and starts the service.
  void InitializePurchasing();
  static bool IsInitialized() { return storeController != nullptr; }
  /// Buys `productId`; exactly one of the callbacks runs once the service answers (none when the
  /// purchase cannot start: logged).
  void BuyProductID(const std::string& productId, std::function<void()> onSuccess, std::function<void()> onFailed);
  /// Re-sends the owned products (from the service's record of owned products).
  void RestorePurchases();
  /// The product's price in the store's format, or "" before initialization.
  std::string GetPriceLocalized(const std::string& productId) const;
  /// For a purchase: the store's price when known, else `defaultPrice` in euros; otherwise
  /// `defaultPrice` as a plain number.
  std::string GetPrice(float defaultPrice, const std::string& productId, bool isPurchase) const;

  // --- the service's callbacks ---
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  ProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Quillo
