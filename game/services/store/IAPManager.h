#pragma once
// The purchase manager between the store's buttons and the purchase wrapper: product details,
// which products are owned, buying with a blocking loading overlay, restoring, and the events the
// buttons, the store popup and the grant dispatcher listen to.
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class Object;
}

namespace Quillo {

struct StoreProduct;

class IAPManager : public SingletonComponent<IAPManager> {
  ENGINE_COMPONENT(IAPManager)
 public:
  static constexpr const char* kObjectName = "IAPManager";

  /// Full-screen blocker shown while a purchase runs (optional).
  engine::UiRef<engine::Object> loadingOverlay;

  /// Raised with the service's readiness.
  engine::Signal<bool> OnInitialized;
  /// Raised with the identifier of every completed purchase (before the store popup reacts).
  engine::Signal<std::string> OnProductPurchased;
  /// Raised with the identifier and the reason of a purchase that did not go through.
  engine::Signal<std::string, std::string> OnPurchaseFailed;
  /// Raised when a restore found an owned product.
  engine::Signal<std::string> OnProductRestored;

  bool IsInitialized() const;
  /// The service's product, or null (unknown, or the service is not ready).
  const StoreProduct* Product(const std::string& productId) const;
  bool IsAvailableToPurchase(const std::string& productId) const;
  bool IsOwned(const std::string& productId) const;
  /// True between BuyProduct and its answer.
  bool IsPurchasing() const { return purchasing_; }

  /// Buys `productId` through the purchase wrapper, the overlay shown until it answers.
  void BuyProduct(const std::string& productId);
  void RestorePurchases();

  /// Turns the ad-free state on when the remove-ads product is owned (a reinstall, a deleted
  /// preference store); true when it is owned.
  bool ApplyOwnedRemoveAds() const;

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { loadingOverlay.Remap(map); }

 private:
  void Connect();
  void Finish(const std::string& productId, bool success, const std::string& reason);
  void ShowOverlay(bool show);

  bool purchasing_ = false;
  bool connected_ = false;
};

}  // namespace Quillo
