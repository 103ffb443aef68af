/*
 * Sizes a promoted store button from the player's purchases and runs its countdown to local
 * midnight. Enabling the button calls ApplyPromotionLayout, which feeds the purchase state into
 * PromotionLayout and applies the result. Update then refreshes the timer text for as long as the
 * label is visible, so the layout also decides whether the countdown runs.
 */
#include "game/services/store/UIStoreButton.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

// In each purchase state exactly one of the two product kinds gets the tall layout with the timer.
// A new player sees it on the coin product, a coin buyer with ads on the ad-free product, and once
// ads are removed it is back on the coin product.
UIStoreButton::Layout UIStoreButton::PromotionLayout(bool isRemoveAdsProduct, bool adsRemoved, bool anyCoinBought) {
  if (isRemoveAdsProduct) {
    // The ad-free product is already owned, so its button collapses to zero height.
    if (adsRemoved) return {0, 0, false};
    return anyCoinBought ? Layout{580, 26, true} : Layout{500, -45, false};
  }
  if (adsRemoved) return {580, 26, true};
  return anyCoinBought ? Layout{500, -45, false} : Layout{580, 26, true};
}

std::string UIStoreButton::TimeLeftText(int secondsOfDay) {
  // The clamp keeps the remainder between 1 and 86400 seconds: 0 gives "24:00:00", 45000 (12:30)
  // gives "11:30:00" and 86399 gives "00:00:01".
  const int left = 24 * 3600 - std::clamp(secondsOfDay, 0, 24 * 3600 - 1);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
  return text;
}

void UIStoreButton::ApplyPromotionLayout() {
  if (!isPromotion) return;
  const Layout layout = PromotionLayout(productId == PurchaseAssetSettings::kRemoveAdsProductId,
                                        GameController::IsPurchaseRemoveAds(), GameController::IsPurchasedAnyCoin());
  Owner()->Transform().SetHeight(layout.height);
  if (engine::Object* group = coinValueGroup.Get()) {
    // The group's x is read back and kept; the layout changes its y alone.
    const engine::Vec2 p = group->Transform().AnchoredPosition();
    group->Transform().SetAnchoredPosition({p.x, layout.coinGroupY});
  }
  if (engine::Text* timer = timerLabel.Get()) timer->Owner()->SetActive(layout.showTimer);
}

void UIStoreButton::Update() {
  engine::Text* timer = timerLabel.Get();
  // A hidden timer costs no clock read or text lookup.
  if (!timer || !timer->Owner()->ActiveInHierarchy()) return;
  const engine::DateTime now = engine::Clock::Current().LocalNow();
  timer->SetText(LanguagesManager::Text("Key.Store.OfferEnds",
                                        {TimeLeftText(now.Hour() * 3600 + now.Minute() * 60 + now.Second())}));
}

void UIStoreButton::OnCloned(const engine::CloneMap& map) {
  coinValueGroup.Remap(map);
  timerLabel.Remap(map);
}

}  // namespace Quillo
