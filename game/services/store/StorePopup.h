#pragma once
// The store ("store"): the ad-free offer, the three large hint packs, the coin packs and the
// restore button. A new player (ads on, no coins ever bought) sees the large packs first and the
// ad-free offer second; otherwise the offer comes first, and it is gone once ads are removed.
// A completed purchase closes the store and shows "product_purchased"; closing it without one,
// while a rewarded video is ready, offers coins for a video ("AskViewAdsToGetCoinPopup").
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

struct PurchaseAssetSettings;

class StorePopup : public Vesk::Popup {
  ENGINE_COMPONENT(StorePopup)
 public:
  static constexpr const char* kPopupId = "store";
  static constexpr const char* kPurchasedPopupId = "product_purchased";
  static constexpr const char* kAskVideoPopupId = "AskViewAdsToGetCoinPopup";
  /// Free hints of each kind the three large packs add.
  static constexpr int spar_number_hint1 = 5, spar_number_hint2 = 5;
  static constexpr int super_number_hint1 = 10, super_number_hint2 = 10;
  static constexpr int extra_number_hint1 = 30, extra_number_hint2 = 30;

  bool isBuySuccess = false;
  engine::UiRef<engine::Object> noAdsOffer;
  engine::UiRef<engine::Object> largePacks;
  engine::UiRef<engine::Object> coinPacks;
  /// The parent the sections are stacked in, top to bottom, in sibling order.
  engine::UiRef<engine::Object> sections;
  /// Shown instead of the sections when the store sells nothing.
  engine::UiRef<engine::Object> unavailableNote;
  engine::UiRef<engine::Button> closeButton;

  /// Builds the inactive store under `parent` with a card for every product of `settings`.
  static StorePopup* Build(engine::Object* parent, const PurchaseAssetSettings& settings);

  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  /// A completed purchase while the store is shown.
  void OnProductPurchased(const std::string& productId);
  /// Stacks the visible sections from the top.
  void Arrange();

  void Awake() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Connection purchased_;
};

}  // namespace Quillo
