#pragma once
// The rewarded-ad button of the puzzle page: from level 6 (7 in mode B of
// LevelToShowButtonRewardAds) it offers coins for a video and opens "AskViewAdsToGetCoinPopup".
// It has a small and a large look (IconRewardAdsBigger) and reads "FREE" or "+<video coins>".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class RewardAdButton : public engine::Component {
  ENGINE_COMPONENT(RewardAdButton)
 public:
  /// Show the button from the start, whatever the level.
  bool testMode = false;
  engine::UiRef<engine::Object> groupA;
  engine::UiRef<engine::Object> groupB;
  engine::UiRef<engine::Text> textFree;
  engine::UiRef<engine::Button> button;

  /// The first level (about to be played) that shows the button.
  static int LevelToShow();
  /// Builds the hidden button in `parent` (the puzzle page) at `anchor`.
  static RewardAdButton* Build(engine::Object* parent, engine::Vec2 anchor);

  /// Sets the look and shows the button when the level to be played is at least LevelToShow().
  void CheckButtonReward();
  void OnClick();

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ApplyLook();
};

}  // namespace Quillo
