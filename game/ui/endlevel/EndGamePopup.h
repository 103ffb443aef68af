#pragma once
// The animated summary of a completed level: the points won, then the progress of each running
// event, the mini quest and the house, one panel after the other, closing itself with
// "play_next" at the end. A tap anywhere closes it at once.
#include <string>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"
#include "game/puzzle/catalogue/ActiveLevel.h"

namespace engine {
class Button;
class EmojiImage;
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class VerticalSetupAlphabet;
class VerticalSetupQuotes;

class EndGamePopup : public Vesk::Popup {
  ENGINE_COMPONENT(EndGamePopup)
 public:
  static constexpr const char* kPopupId = "EndGamePopup";
  static constexpr const char* PlayNextAction = "play_next";
  /// Seconds each panel stays before the next one.
  static constexpr float D = 1.5f;
  /// The letters of the Tuesday alphabet.
  static constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";

  engine::UiRef<engine::Button> btnTapToSkip;
  engine::UiRef<engine::Object> groupPoint;
  engine::UiRef<engine::EmojiImage> iconPoint;
  engine::UiRef<engine::Text> textPoint;
  engine::UiRef<engine::Text> textTempPoint;
  engine::UiRef<engine::Text> textTempPointBonus;
  engine::UiRef<engine::Object> eventMonday;
  engine::UiRef<engine::Slider> slideMonday;
  engine::UiRef<engine::Text> textPercentMonday;
  engine::UiRef<engine::Object> eventMidWeek;
  engine::UiRef<engine::Slider> slideMidWeek;
  engine::UiRef<engine::Text> textPercentMidWeek;
  engine::UiRef<engine::Text> textTitleWeekend;
  engine::UiRef<engine::Object> eventWeekend;
  engine::UiRef<VerticalSetupQuotes> verticalSetupQuotes;
  engine::UiRef<engine::Object> eventTuesday;
  engine::UiRef<VerticalSetupAlphabet> verticalSetupAlphabet;
  engine::UiRef<engine::Object> miniQuest;
  engine::UiRef<engine::Slider> slideQuest;
  engine::UiRef<engine::Text> textPercentMiniQuest;
  engine::UiRef<engine::EmojiImage> iconQuest;
  /// Quest pictures by icon slot.
  std::vector<std::string> listIcon;
  /// Bar decorations by icon slot; only the slot's own is shown.
  std::vector<engine::UiRef<engine::Object>> listIconSlider;
  engine::UiRef<engine::Text> textTitleMiniQuest;
  engine::UiRef<engine::Object> eventThursday;
  engine::UiRef<engine::Slider> slideEvent;
  engine::UiRef<engine::Text> textEvent;
  engine::UiRef<engine::Object> houseGroup;
  engine::UiRef<engine::Slider> slideHouse;
  engine::UiRef<engine::Text> textPercentHouse;
  /// The pack's full-house picture; `houseEmoji` stands in when the picture is not shown.
  engine::UiRef<engine::Image> iconHouse;
  engine::UiRef<engine::EmojiImage> houseEmoji;
  engine::UiRef<engine::Text> textTitlehouse;
  engine::UiRef<engine::Text> textStep;
  /// "Level N" under the title.
  engine::UiRef<engine::Text> textLevel;

  int indexCategory = 0;
  int categoryNumberComplete = 0;
  int totalLevelsInCategory = 0;
  float categoryProgressFromValue = 0;
  float categoryProgressToValue = 0;
  /// The panel on display.
  engine::UiRef<engine::Object> currentObj;
  /// The completed level.
  ActiveLevel level;

  /// Builds the inactive popup under `parent`.
  static EndGamePopup* Build(engine::Object* parent);
  /// The bar fraction of a category step: never below 9.5 %.
  static float CategoryProgress(int complete, int total);
  /// The bonus points of a level: the letters of its words that award coins.
  static int BonusPoints(const ActiveLevel& level);

  /// Reads the completed level from [0] of the level-complete data and starts the summary.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Closes with ["play_next"] (the skip button and the end of the summary).
  void Back();
  /// Swaps the panel on display for `panel` with a shrink and a pop.
  void ShowEffectInOut(engine::Object* panel);

  void Awake() override;
  void OnHiding() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task PlaySummary();
  /// Shows the points panel with bonus `bonus`.
  void ShowPointPanel(int bonus);
  void ShowMondayPanel();
  void ShowMidWeekPanel();
  void ShowQuestPanel();
  void ShowThursdayPanel();
  /// Returns the seconds of the quote animation.
  float ShowWeekendPanel(bool quoteJustCompleted);
  /// Returns the seconds of the alphabet animation.
  float ShowTuesdayPanel();
  void ShowHousePanel();
  void HideAllPanels();
  void SetPointText(int value);

  engine::CoroutineHandle summary_;
  float shownPoints_ = 0;
};

}  // namespace Quillo
