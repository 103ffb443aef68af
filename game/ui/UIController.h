#pragma once
// The UI controller of the game scene: the shared top bar (back arrow, pack/category/level
// captions, coin container), the hint price labels, the home play button with its level-up
// count, the background cross-fade, the pack and level list pages, the daily-game switch of the
// puzzle page and the rate-app trigger.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiRef.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace engine

namespace Vesk {
class ObjectPool;
}

namespace Quillo {

class CategoryInfo;
class HouseBuilding;
class LevelData;

class UIController : public SingletonComponent<UIController> {
  ENGINE_COMPONENT(UIController)
 public:
  /// Screen ids of the pack list and the level list.
  static constexpr const char* kPackScreenId = "pack";
  static constexpr const char* kLevelScreenId = "level";
  /// The play button's label once every level is solved (it then opens the level browser).
  static constexpr const char* kTextAllLevelsSolved = "Key.AllComplete.PlayButton";

  engine::UiRef<engine::Text> gamePointsText;
  engine::UiRef<engine::Button> playButton;
  engine::UiRef<engine::Text> playButtonText;
  /// Badges of the next level ("Hard", "Very Hard") and its reward-box icon.
  engine::UiRef<engine::Object> difficultyImage;
  engine::UiRef<engine::Object> veryDifficultyImage;
  engine::UiRef<engine::Object> chestRewardIcon;
  /// The picture behind the menu pages; `backgroundCopy` fades in over it on a change.
  engine::UiRef<engine::Image> backgroundImage;
  std::string mainBackgroundSprite = "Backgrounds/bg_menu.png";
  float backgroundFadeDuration = 0.35f;
  /// List item templates and the content objects the items go into.
  engine::UiRef<engine::Object> houseItemTemplate;
  engine::UiRef<engine::Object> levelItemTemplate;
  engine::UiRef<engine::Object> packListContainer;
  engine::UiRef<engine::Object> categoryItemUI;
  engine::UiRef<engine::Object> houseListContainer;
  engine::UiRef<engine::Object> levelListContainer;
  engine::UiRef<engine::Object> btnHint;
  engine::UiRef<engine::Text> coinsPerHintText;
  engine::UiRef<engine::Object> coinsIconHint;
  engine::UiRef<engine::Object> btnHintMulti;
  engine::UiRef<engine::Text> coinsPerMultiHintText;
  engine::UiRef<engine::Object> btnHintTarget;
  engine::UiRef<engine::Text> coinsPerTargetHintText;
  engine::UiRef<engine::Object> coinsTargetHintIcon;
  engine::UiRef<engine::Object> btnAdToReward;
  engine::Color hintSelectIconNormalColor = engine::Color::White();
  engine::Color hintSelectIconActiveColor = engine::Color::White();
  engine::UiRef<engine::Image> hintSelectIcon;
  engine::UiRef<engine::Object> hintSelectOverlay;
  engine::UiRef<engine::CanvasGroup> topBarBackButton;
  engine::UiRef<engine::Text> topBarPackText;
  engine::UiRef<engine::Text> topBarCategoryText;
  engine::UiRef<engine::Text> topBarLevelText;
  float topBarAnimDuration = 0.35f;
  engine::UiRef<engine::Object> coinContainer;
  engine::UiRef<engine::Object> topbarContainer;
  /// The ranking button of the top bar (hidden in the daily game).
  engine::UiRef<engine::Object> rankingButton;
  engine::UiRef<engine::Object> popupRateApp;
  engine::UiRef<engine::Image> backgroundCopy;
  /// The daily-game overlay of the puzzle page (not built yet).
  engine::UiRef<engine::Object> dailyGameUI;
  HouseBuilding* selectedPackInfo = nullptr;
  CategoryInfo* selectedCategoryInfo = nullptr;

  UIController();
  ~UIController() override;

  /// "Key_Need_Show_Effect_Level_Up" (int, default 0): the next play-button update plays the
  /// level-up count.
  static bool IsNeedShowEffectLevelUp() {
    return engine::Prefs::Current().GetInt("Key_Need_Show_Effect_Level_Up", 0) == 1;
  }
  static void SetIsNeedShowEffectLevelUp(bool value) {
    engine::Prefs::Current().SetInt("Key_Need_Show_Effect_Level_Up", value ? 1 : 0);
    engine::Prefs::Current().Flush();
  }
  /// The daily-game overlay of the puzzle page (null until it exists).
  static engine::Object* DailyEventUI();
  /// The level number at which the rating panel is next evaluated first: 29 in mode B of
  /// ChangeLevelShowRateFirstTime, else 9.
  static int RateThreshold();
  /// Whether the rating panel is evaluated after `lastCompletedLevel` levels (the threshold or
  /// any multiple of 20 beyond it).
  static bool IsRateLevel(int lastCompletedLevel);

  /// Shows or hides the coin container and the top bar together.
  void ShowHideTopBarContainer(bool show);
  /// Refreshes the hint buttons' visibility and price labels.
  void ShowTextHint();
  /// Refreshes the play button unless the last level of the game is completed.
  void UpdateUI();
  /// The play button label (next level number, with the level-up count when due), badges, chest;
  /// once every level is solved the label says so and no badge shows.
  void UpdateTextPlayButton();
  /// A level has started: captions, background and play button follow it.
  void OnNewLevelStarted();
  /// Cross-fades the menu background to `sprite` (a picture path).
  void SetBackground(const std::string& sprite);
  /// The home play button: clears the popup and daily marks, then OnMainScreenPlay().
  void OnMainScreenPlayClicked();
  /// Starts the next level on the puzzle page and reports it to analytics; once every level is
  /// solved it opens the level browser ("AllLevelComplete") instead.
  void OnMainScreenPlay();
  /// Refreshes the rewarded-ad button of the puzzle page.
  void CheckButtonReward();
  /// Recolours the hint icon and shows the overlay while a target cell is being chosen.
  void UpdatePlayerSelectingHint();
  /// Selects category `categoryIndex` of `pack`, fills the level list and shows "level".
  void OnCategorySelected(HouseBuilding* pack, int categoryIndex);
  /// Refills the level list with the selected category's levels.
  void UpdateLevelListItems();
  /// Refills the pack list, last pack first.
  void UpdateHouseListItems();
  /// Starts level `index` of the selected category and shows "game".
  void OnLevelSelected(int index, LevelData* data = nullptr);
  /// For the home page and "pack": the menu background and the points label.
  void OnScreenShowing(const std::string& screenId);
  /// Fades the top bar's parts as pages change.
  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
  /// Shows the level caption of the puzzle page.
  void ShowTextLevel();
  /// Shows the top bar's back button.
  void ShowBackButtonContainer();
  /// Switches the puzzle page between the daily game and the normal game.
  void ShowUIDailyGamePlay(bool isDailyGame);
  /// Starts the idle highlight of the hint buttons that can be used.
  void SetAutoHighlightButton();
  /// Offers the rating panel when the completed level count calls for it.
  void ShowRateApp();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void FadeTo(engine::Object* target, float from, float to);
  /// The element that shows and hides the level caption (its pill when it has one).
  static engine::Object* LevelCaptionOf(engine::Text* text);

  // Made at wake-up; a copy of the controller makes its own.
  std::shared_ptr<Vesk::ObjectPool> houseItemUIPool_, levelItemUIPool_;
  engine::Connection switching_, showing_;
};

}  // namespace Quillo
