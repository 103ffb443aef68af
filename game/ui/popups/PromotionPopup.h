#pragma once
// The promotion ("PromotionPopupVerB"): an ad-free offer or a bundle offer, whichever suits the
// player, each with the time left until the offer changes at local midnight. Its stored state is
// the full-screen ads counted since its last reset and its first-time flag; the promotion timer
// reads and resets them.
#include "engine/core/Signal.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class PurchaseAssetSettings;

class PromotionPopup : public Vesk::Popup {
  ENGINE_COMPONENT(PromotionPopup)
 public:
  static constexpr bool IsBuilt = true;
  static constexpr const char* kPopupId = "PromotionPopupVerB";
  /// The product of the bundle offer.
  static constexpr const char* kBundleProductId = "quarnix.lettrova.superpaket";
  static constexpr const char* kKeyCountAds = "Key_Count_Number_To_Show_Promotion_Popup";
  static constexpr const char* kKeyFirstTime = "Key_Is_Show_Popup_Firstime";

  /// Full-screen ads shown since the promotion data was last reset.
  static int CountAdsShown() { return engine::Prefs::Current().GetInt(kKeyCountAds, 0); }
  static void SetCountAdsShown(int count) { Store(kKeyCountAds, count); }
  /// Starts the promotion data afresh (the ad count back to 0).
  static void ResetData() { SetCountAdsShown(0); }
  /// Whether the promotion has never been shown.
  static bool IsShowFirstTime() { return engine::Prefs::Current().GetInt(kKeyFirstTime, 1) == 1; }
  /// Clears the first-time flag of the promotion.
  static void ClearFirstTime() { Store(kKeyFirstTime, 0); }

  engine::UiRef<engine::Object> noAdsOffer;
  engine::UiRef<engine::Object> bundleOffer;
  engine::UiRef<engine::Text> timerNoAds;
  engine::UiRef<engine::Text> timerBundle;
  engine::UiRef<engine::Button> closeButton;

  /// Builds the inactive dialog under `parent` with the cards of the two offers of `settings`.
  static PromotionPopup* Build(engine::Object* parent, const PurchaseAssetSettings& settings);

  /// The offer shown: ad-free bought → the bundle; any coins bought → the ad-free offer; else the
  /// bundle.
  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  void Awake() override;
  /// Both timer labels show the time left in the local day.
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static void Store(const char* key, int value) {
    engine::Prefs::Current().SetInt(key, value);
    engine::Prefs::Current().Flush();
  }
  engine::Connection purchased_;
};

}  // namespace Quillo
