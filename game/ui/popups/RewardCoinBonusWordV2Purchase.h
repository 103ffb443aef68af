#pragma once
// The bonus-word jar that is bought instead of watched for: each bonus word is worth 25 coins and
// the jar holds 40. Only a full jar brings its store button into view; the purchase pays through
// the product's grant (GameController::GiveCoinsIAPBonusWord) and the jar closes.
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class IAPProductButton;

class RewardCoinBonusWordV2Purchase : public Vesk::Popup {
  ENGINE_COMPONENT(RewardCoinBonusWordV2Purchase)
 public:
  static constexpr const char* kPopupId = "RewardCoinBonusWordV2Purchase";
  /// The store product sold here, bound to the bonus-word grant in the store's settings.
  static constexpr const char* kProductId = "quarnix.lettrova.bonuswords";
  static constexpr int CoinPerBonusWordVerPurchase = 25;
  /// Bonus words that fill the bar.
  static constexpr int MaxBonusWord = 40;
  static constexpr int MaxCoinGet = MaxBonusWord * CoinPerBonusWordVerPurchase;
  /// The purchase group's place in its parent while the jar is full (canvas y grows downwards),
  /// and its x while it waits out of view.
  static constexpr float kGroupInViewY = 551;
  static constexpr float kGroupOutOfViewX = 10000;

  // --- authored references ---
  engine::UiRef<engine::Text> textCoin;
  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Text> textSlider;
  /// The store button and the group that carries it.
  engine::UiRef<engine::Object> purchaseGroup;
  engine::UiRef<engine::CanvasGroup> purchaseGroupAlpha;
  engine::UiRef<IAPProductButton> storeButton;
  /// The price shown while the jar fills; it copies the store button's price every frame.
  engine::UiRef<engine::Object> priceGroup;
  engine::UiRef<engine::Text> textPrice;
  engine::UiRef<engine::Button> buttonClose;

  // --- fixed when the popup opens ---
  int countBonusWord = 0;
  int coinReward = 0;

  /// Builds the inactive popup under `parent`.
  static RewardCoinBonusWordV2Purchase* Build(engine::Object* parent);

  /// Reads the bonus counter and shows the jar, full or filling.
  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  /// Closes (not cancelled) once this popup's product was bought.
  void OnProductPurchased(const std::string& productId);

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Connection purchased_;
  bool wired_ = false;
};

}  // namespace Quillo
