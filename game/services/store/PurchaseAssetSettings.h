#pragma once
// The store's authored settings (asset "Data/PurchaseAssetSettings.json"): the products on sale
// and the grant bound to each. A damaged asset is logged and gives no products at all.
#include <string>
#include <string_view>
#include <vector>

#include "game/services/store/IAPItemData.h"

namespace Quillo {

struct PurchaseAssetSettings {
  static constexpr const char* kAssetPath = "Data/PurchaseAssetSettings.json";
  /// The one product identifier fixed in code: coins and no more ads, for good.
  static constexpr const char* kRemoveAdsProductId = "quarnix.lettrova.iap4noads";
  /// Every product identifier begins with this.
  static constexpr const char* kProductIdPrefix = "quarnix.lettrova.";

  std::vector<IAPItemData> listPack;
  std::vector<IAPGrantData> listGrant;

  /// The settings of the shipped asset (read once per run); empty when it is missing or damaged.
  static const PurchaseAssetSettings& Shipped();
  /// Parses settings text; false (reason in `error`) when it is not valid settings, in which case
  /// `out` is left empty. Products with a malformed or duplicate identifier are skipped and logged.
  static bool Parse(std::string_view text, PurchaseAssetSettings& out, std::string* error = nullptr);

  /// The product with this identifier, or null.
  const IAPItemData* Find(const std::string& productId) const;
  /// The grant bound to this identifier, or null.
  const IAPGrantData* GrantOf(const std::string& productId) const;

  /// A euro amount in German form: "1,99 €", "1.299,00 €".
  static std::string FormatEuro(double price);
};

}  // namespace Quillo
