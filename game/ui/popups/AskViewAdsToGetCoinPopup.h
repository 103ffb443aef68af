#pragma once
// The offer to watch a video for coins ("AskViewAdsToGetCoinPopup"): its button uses a free
// offer while one is left, else shows a rewarded video, and on success closes and pays the
// video coins with five coins flying from the popup. The game screen's top bar hides while the
// offer is open.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class AskViewAdsToGetCoinPopup : public Vesk::Popup {
  ENGINE_COMPONENT(AskViewAdsToGetCoinPopup)
 public:
  static constexpr const char* kPopupId = "AskViewAdsToGetCoinPopup";
  static constexpr const char* kKeyCountGetReward = "KEY_COUNT_GET_REWARD";

  engine::UiRef<engine::Text> textMessage;
  engine::UiRef<engine::Text> textButton;
  engine::UiRef<engine::Button> okButton;
  engine::UiRef<engine::Button> closeButton;
  engine::UiRef<engine::Object> coinMarker;

  /// Coins for one video: 100, or 150 in mode B of CoinRewardWhenWatchAds.
  static int coinReward();
  /// "KEY_COUNT_GET_REWARD": rewarded videos watched to the end over the app's life.
  static int CountGetReward();
  static void SetCountGetReward(int count);

  /// Builds the inactive popup under `parent`.
  static AskViewAdsToGetCoinPopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  /// The watch button: a free offer, or a video; closes and pays on success.
  void OnOkClick();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CloseAndGrant();
};

}  // namespace Quillo
