#pragma once
// The second look of the bonus-word payout: the amount in "MÜNZEN", a full bar with the word
// count and, by configuration, claim buttons that carry their amounts.
#include "game/ui/popups/RewardCoinBonusWordNew.h"

namespace engine {
class Slider;
}

namespace Quillo {

class RewardCoinBonusWordNewV2 : public RewardCoinBonusWordNew {
  ENGINE_COMPONENT(RewardCoinBonusWordNewV2)
 public:
  static constexpr const char* kPopupId = "RewardCoinBonusWordNewV2";

  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Text> textSlider;
  /// The claim buttons that show their amounts (config value BonusWordV2ShowCoinRewardOnButton B).
  engine::UiRef<engine::Button> buttonCollectV2;
  engine::UiRef<engine::Button> buttonCollectDoubleV2;
  engine::UiRef<engine::Text> textCollectV2;
  engine::UiRef<engine::Text> textCollectDoubleV2;

  /// Builds the inactive popup under `parent`.
  static RewardCoinBonusWordNewV2* Build(engine::Object* parent);

  /// The base showing first, then the V2 labels, the bar and the choice of buttons.
  void OnShowing(const Vesk::ValueList& inData) override;

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool wiredV2_ = false;
};

}  // namespace Quillo
