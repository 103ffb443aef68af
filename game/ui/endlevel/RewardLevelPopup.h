#pragma once
// The reward of a completed level that carries one: loads the reward box scene on top of the
// game, lets its controller open the box and grant the coins or free hints, then closes, unloads
// the box scene and, on every second or third reward, shows an interstitial ad.
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"
#include "game/puzzle/catalogue/TypeRewardLevel.h"

namespace engine {
class Button;
class EmojiImage;
class Object;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class RewardLevelPopup : public Vesk::Popup {
  ENGINE_COMPONENT(RewardLevelPopup)
 public:
  static constexpr const char* kPopupId = "RewardLevelPopup";

  engine::UiRef<engine::Slider> slide;
  engine::UiRef<engine::Text> textPercent;
  engine::UiRef<engine::Text> textReward;
  engine::UiRef<engine::EmojiImage> iconEventCoinCoinMarker;
  /// Hidden while the box plays; shown only when the box scene cannot play, as the way out.
  engine::UiRef<engine::Button> nextButton;
  engine::UiRef<engine::Text> textContent;
  /// The box scene loaded on top of the game scene.
  std::string scene = "SceneEffectOpenRewardLevel";

  /// Builds the inactive popup under `parent`.
  static RewardLevelPopup* Build(engine::Object* parent);
  /// Whether the reward numbered `countReward` in this run is followed by an interstitial:
  /// every even count and every multiple of 3.
  static bool IsRewardAdDue(int countReward) { return countReward % 2 == 0 || countReward % 3 == 0; }

  /// Reads [0] the reward kind and [1] the quantity, and loads the box scene.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Closes the popup (not cancelled), counts the reward and shows the ad when it is due and no
  /// interstitial was shown at the end of this level.
  void OnExitClick();
  /// The box has ended: closes the popup and unloads the box scene.
  void UnloadSceneEffect();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnSceneLoaded(engine::Scene* loaded);

  TypeRewardLevel type_ = TypeRewardLevel::COINS;
  int quantity_ = 0;
  int opening_ = 0;  // numbers the openings, so a late load of an earlier one is ignored
};

}  // namespace Quillo
