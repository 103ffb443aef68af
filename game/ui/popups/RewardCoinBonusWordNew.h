#pragma once
// The bonus-word payout: shows the coins the bonus counter is worth (5 a word) and pays them, or
// a video-doubled amount. Both close with ["Reset"], on which the opener empties the counter.
#include <string>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class RewardCoinBonusWordNew : public Vesk::Popup {
  ENGINE_COMPONENT(RewardCoinBonusWordNew)
 public:
  static constexpr const char* kPopupId = "RewardCoinBonusWordNew";
  static constexpr int coinPerBonusWord = 5;
  static constexpr const char* kResetAction = "Reset";

  // --- authored references ---
  engine::UiRef<engine::Text> textCoin;
  /// The plain collect and collect-double buttons.
  engine::UiRef<engine::Button> buttonCollect;
  engine::UiRef<engine::Button> buttonCollectDouble;
  engine::UiRef<engine::Button> buttonClose;
  /// The rotating light behind the reward.
  engine::UiRef<engine::Object> light;
  /// Where the paid coins start their flight.
  engine::UiRef<engine::Object> coinMarker;
  /// The main group and the help text that ShowHelp swaps.
  engine::UiRef<engine::Object> mainGroup;
  engine::UiRef<engine::Object> detailGroup;
  engine::UiRef<engine::Button> buttonHelp;

  // --- fixed when the popup opens ---
  int countBonusWord = 0;
  int coinReward = 0;
  int coinRewardDouble = 0;

  /// Builds the inactive popup under `parent`.
  static RewardCoinBonusWordNew* Build(engine::Object* parent);
  /// The shared look of both payout dialogs, built into `popup`'s object.
  static void BuildLook(RewardCoinBonusWordNew* popup);

  /// Reads the bonus counter and fixes both amounts; the input (the level's bonus words) is unused.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Closes with ["Reset"] and pays `coinReward`, flying five coins from the marker.
  void OnCollect();
  /// Asks for a video paying `coinRewardDouble`; closes with ["Reset"] once it was watched.
  void OnCollectDouble();
  /// Shows the help text instead of the main group, or back.
  void ShowHelp(bool isShowDetail);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  /// The five flight origins (the coin marker five times).
  std::vector<engine::Object*> Markers() const;
  void SetButtonsUsable(engine::Button* collect, engine::Button* collectDouble) const;

 private:
  bool wired_ = false;
};

}  // namespace Quillo
