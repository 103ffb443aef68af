#pragma once
// The notice that the balance is short of a hint's price: a message, the way to the store and an
// OK button. Nothing is paid or revealed; with the video offer switched on, OK first offers coins
// for a video.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class NotEnoughCoinsPopup : public Vesk::Popup {
  ENGINE_COMPONENT(NotEnoughCoinsPopup)
 public:
  static constexpr const char* kPopupId = "not_enough_coins";
  /// The dialog that offers coins for a rewarded video.
  static constexpr const char* kAskViewAdsPopupId = "AskViewAdsToGetCoinPopup";

  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Button> okButton;
  /// Closes the notice and opens the store.
  engine::UiRef<engine::Button> storeButton;

  /// Builds the inactive dialog under `parent`.
  static NotEnoughCoinsPopup* Build(engine::Object* parent);

  /// The OK button: opens the video offer first when `AskWatchVideoAdsWhenNotEnoughMoneyHint` is
  /// in mode B, then closes (not cancelled, no data).
  void HidePopup();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
