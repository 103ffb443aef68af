#pragma once
// One product of the store's settings, and the grant a completed purchase of it runs.
#include <string>

namespace Quillo {

/// How the purchase service treats a product: a consumable can be bought again and again, a
/// non-consumable once for good (the service keeps its receipt), a subscription renews.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct IAPItemData {
  /// The product's name in the store.
  std::string namePack;
  /// Price in euros.
  float price = 0;
  std::string productID = "quarnix.lettrova.pack";
  ProductType productType = ProductType::Consumable;
  /// One line under the name in the store.
  std::string description;
};

/// What a product grants: the name of one of the game controller's purchase grants
/// ("GiveCoinsIAP", "GiveCoinsIAPNoAds", "GiveCoinsIAPSparPaket", ...) with its coin amount.
struct IAPGrantData {
  std::string productID;
  std::string grant;
  int coins = 0;
};

}  // namespace Quillo
