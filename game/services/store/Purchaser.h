#pragma once
// The game's thin wrapper around the purchase service, one per game scene: the purchase in
// progress with its callbacks, and the store's product settings. PurchaserControl is the form
// that talks to the service.
#include <functional>
#include <string>

#include "game/framework/SingletonComponent.h"
#include "game/services/store/PurchaseAssetSettings.h"

namespace Quillo {

class SandboxStore;

class Purchaser : public SingletonComponent<Purchaser> {
  ENGINE_COMPONENT(Purchaser)
 public:
  /// The callbacks and product of the purchase in progress.
  std::function<void()> saveBuySuccess;
  std::function<void()> saveBuyFailed;
  std::string saveCurrentId;
  /// The products on sale and the grant of each.
  PurchaseAssetSettings asset = PurchaseAssetSettings::Shipped();

  /// The service once its initialization succeeded (shared by every wrapper), else null.
  static inline SandboxStore* storeController = nullptr;
  /// The service's platform extensions (restoring purchases); the same service here.
  static inline SandboxStore* extensionProvider = nullptr;
};

}  // namespace Quillo
