#pragma once
// The home page ("home"): the current house with the progress through its category, the play
// button with the next level number (badges for hard levels, a chest for a reward level), the
// entry to the level list, the feature buttons refreshed in a fixed order, and the first-time
// highlight of the play button.
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Screen.h"

namespace engine {
class Button;
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class MiniQuestButton;

class MainScreen : public Vesk::Screen {
  ENGINE_COMPONENT(MainScreen)
 public:
  /// Set when the page first becomes active.
  static inline MainScreen* instance = nullptr;
  /// Feature buttons in the order the page refreshes them (their ids in `LastRefreshOrder`).
  static const std::vector<std::string>& RefreshOrder();

  engine::UiRef<engine::Object> house;
  engine::UiRef<engine::Object> quotesInTheHome;
  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Slider> sliderEvent;
  engine::UiRef<engine::Text> textProgress;
  engine::UiRef<engine::Object> playButton;
  engine::UiRef<engine::Text> nameHouse;
  engine::UiRef<engine::Object> playDictionary;
  engine::UiRef<engine::Object> buttonGroups;
  engine::Vec2 posButtonGroupDefault{};
  engine::UiRef<engine::Object> btnProfile;
  engine::UiRef<engine::Object> btnQuestWaiting;
  /// The running quest's button with its countdown.
  engine::UiRef<MiniQuestButton> btnQuest;
  engine::UiRef<engine::Object> btnLevelList;
  engine::UiRef<engine::Object> introPlay;
  engine::UiRef<engine::Object> playButtonTemp;
  /// Whether the house view places waiting furniture itself; until it does, a waiting piece
  /// must not hide the play button (the player would have no way on).
  bool houseBuildsFurniture = false;
  /// Ids of the buttons the last refresh walked, in order.
  std::vector<std::string> LastRefreshOrder;

  MainScreen() { id = "home"; }

  /// "Key_Intro_Play_Button_Level_Reward": the play-button highlight after level 5 was shown.
  static bool isShowIntroPlayButton();
  static void SetIsShowIntroPlayButton(bool shown);
  /// Opens the daily reward: clears the new-day mark, moves the generated rank, resets the mid-week points.
  static void ShowPopupDailyReward();

  /// Slider/play button visibility, points label, profile button and play-button highlight.
  void CheckFirst();
  /// Progress bar and play button of the current category (the arguments are not used).
  void OnLoadDataDone(int levelIndex, int total);
  /// On a detected new day: day-2 mark and (mode A of TestDailyRewardPopupVer2) the daily reward.
  void CheckOnIsNewDay();
  void LoadAvatar();
  void ShowProfile();
  void ShowQuestWaitingPopup();
  /// No quest is running and more than 3 levels are completed.
  bool CheckShowButtonQuestWaiting() const;
  /// The refresh of every part of the page, in the fixed order.
  void Refresh();

  void Initialize() override;
  void OnShowing() override;
  void OnHiding() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void RunEventCheck();
  engine::Connection loadDone_, profile_, questWaiting_, levelList_;
  bool initialized_ = false;
};

}  // namespace Quillo
