#pragma once
// Confirms coins granted for a video ("reward_ad_granted", data [coins, balance before, balance
// after]): shows "x <coins>" and, as it closes, flies coins from its marker into the coin display
// counting from the old to the new balance. The balance was already changed by the opener.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class RewardAdGrantedPopup : public Vesk::Popup {
  ENGINE_COMPONENT(RewardAdGrantedPopup)
 public:
  static constexpr const char* kPopupId = "reward_ad_granted";

  engine::UiRef<engine::Text> coinsRewardedText;
  engine::UiRef<engine::Object> coinMarker;
  int coinsRewarded = 0;
  int animateFromCoins = 0;
  int animateToCoins = 0;
  engine::UiRef<engine::Button> claimButton;

  /// Builds the inactive popup under `parent`.
  static RewardAdGrantedPopup* Build(engine::Object* parent);

  /// Reads [0] coins, [1] balance before, [2] balance after (all required; missing ones log and
  /// count as 0, so nothing flies).
  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
