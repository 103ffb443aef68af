/*
 * Fills a store card from the service's product data and passes its click to the purchase manager.
 * Refresh runs when the card is enabled, when the service reports its readiness and when this
 * card's own product is bought or restored. It looks the product up afresh and hands it to Setup
 * only if it can be bought.
 */
#include "game/services/store/IAPProductButton.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/services/store/SandboxStore.h"

namespace Quillo {
namespace {

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  // Blank text has to return here, since substr throws when its start is npos.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string IAPProductButton::CleanTitle(const std::string& title) {
  // For "Sparpaket (Lettrova)", open is 10 and close is 19; the ten characters before the bracket
  // plus the nothing after it are trimmed to "Sparpaket". A title that begins with its last "(" is
  // returned whole, so the name can't end up empty that way.
  const size_t open = title.rfind('('), close = title.rfind(')');
  if (open == std::string::npos || close == std::string::npos || open == 0 || open > close) return title;
  return Trim(title.substr(0, open) + title.substr(close + 1));
}

void IAPProductButton::Awake() {
  if (engine::Button* b = button.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClicked(); });
  if (IAPManager* manager = IAPManager::Instance()) {
    manager->OnInitialized.Connect(LifeWatch(), [this](bool) { Refresh(); });
    // Both signals carry the identifier of whichever product changed, so cards of other products
    // ignore them.
    auto mine = [this](std::string id) {
      if (id == productId) Refresh();
    };
    manager->OnProductPurchased.Connect(LifeWatch(), mine);
    manager->OnProductRestored.Connect(LifeWatch(), mine);
  }
}

void IAPProductButton::Refresh() {
  // Switched off first, so each early return below leaves the card unclickable.
  if (engine::Button* b = button.Get()) b->interactable = false;
  if (productId.empty()) {
    engine::Log::Error("IAP Product Button does not have a product id assigned to it.");
    return;
  }
  IAPManager* manager = IAPManager::Instance();
  const StoreProduct* product = manager ? manager->Product(productId) : nullptr;
  if (product && product->availableToPurchase) {
    if (engine::Button* b = button.Get()) b->interactable = true;
    Setup(*product);
    return;
  }
  engine::Log::Error("Product with id \"" + productId + "\" is not available to purchase.");
  if (engine::Text* t = titleText.Get()) t->SetText(productId + ": un-available");
}

void IAPProductButton::Setup(const StoreProduct& product) {
  // An owned remove-ads card leaves before its texts are set; any other product that gets here has
  // its object activated, even if it was hidden before.
  if (product.id == PurchaseAssetSettings::kRemoveAdsProductId && product.hasReceipt) {
    Owner()->SetActive(false);
    if (IAPManager* manager = IAPManager::Instance()) manager->ApplyOwnedRemoveAds();
    return;
  }
  Owner()->SetActive(true);
  if (engine::Text* t = titleText.Get()) t->SetText(CleanTitle(product.title));
  if (engine::Text* t = descriptionText.Get()) t->SetText(product.description);
  if (engine::Text* t = priceText.Get()) t->SetText(product.localizedPriceString);
}

void IAPProductButton::OnClicked() {
  engine::Log::Info("OnClicked productId = " + productId);
  if (IAPManager* manager = IAPManager::Instance()) manager->BuyProduct(productId);
}

void IAPProductButton::OnCloned(const engine::CloneMap& map) {
  button.Remap(map);
  titleText.Remap(map);
  descriptionText.Remap(map);
  priceText.Remap(map);
}

}  // namespace Quillo
