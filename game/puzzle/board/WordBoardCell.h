#pragma once
// One board cell: a rounded square holding one letter that is hidden (Blank), shown by a hint
// (Hint) or found (Found). It may carry a coin and the item marks of the mini quest, the daily
// game and the mid-week event. A click reports the cell's row and column.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class Image;
class Text;
}  // namespace engine

namespace Quillo {

class WordBoardCell : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(WordBoardCell)
 public:
  enum class State { Blank = 0, Hint = 1, Found = 2 };

  // --- authored ---
  /// The letter.
  engine::UiRef<engine::Text> letterText;
  /// The filled background of found letters, tinted with the pack colour.
  engine::UiRef<engine::Image> letterBackground;
  /// The coin mark.
  engine::UiRef<engine::Object> coinObject;
  /// Marks and effect templates of the weekday events, the mini quests and the daily game.
  engine::UiRef<engine::Object> iconMidWeekObject;
  engine::UiRef<engine::Object> midWeekEffect;
  engine::UiRef<engine::Object> iconQuest1Object;
  engine::UiRef<engine::Object> iconQuest1ObjectEffect;
  engine::UiRef<engine::Object> iconQuest2ObjectEffect;
  engine::UiRef<engine::Object> iconQuest3ObjectEffect;
  engine::UiRef<engine::Object> iconQuest4ObjectEffect;
  engine::UiRef<engine::Object> mondayEffect;
  engine::UiRef<engine::Object> icondailyObject;
  engine::UiRef<engine::Object> dailyEvent;
  /// Letter colour of hinted cells.
  engine::Color normalTextColor = engine::Color::White();
  /// Letter colour of found cells.
  engine::Color foundTextColor = engine::Color::White();
  /// Shown briefly when the cell becomes found (hidden at rest).
  engine::UiRef<engine::Object> effectfindWordSuccess;

  // --- run time ---
  /// The cell's resting scale (the board's cell size over the authored size).
  engine::Vec2 Scale{1, 1};
  /// True while the automatic-hint pulse runs on this cell.
  bool isUserEffect = false;
  /// The cell's letter (Ä, Ö, Ü are one letter each); 0 before the board sets it.
  char32_t KeyLetter = 0;
  int Row = 0;
  int Col = 0;
  bool HasCoin = false;
  State CurrentState = State::Blank;
  /// Called with (Row, Col) when the cell is clicked.
  std::function<void(int, int)> OnCellClicked;

  /// Applies `state` without animation: Hint sticks once reached, marks and coin follow the state;
  /// the found effect flashes for Found when `playFoundEffect` is set.
  void SetState(State state, bool playFoundEffect = true);
  /// Sets `KeyLetter` and the shown text to the first letter of `letterUtf8`.
  void SetLetter(const std::string& letterUtf8);
  /// `KeyLetter` as UTF-8 ("" when unset).
  std::string Letter() const;
  /// Tints the found background with `packColor`, keeping the background's current opacity.
  void SetBackgroundColor(engine::Color packColor);
  /// Shows or hides the coin mark.
  void ShowCoin(bool show);
  /// Hides the quest, daily and mid-week marks.
  void HideItemMarks();
  /// Shows or hides the mini-quest item mark.
  void ShowQuestMark(bool show);
  /// Shows or hides the daily-game item mark.
  void ShowDailyMark(bool show);
  /// Shows or hides the mid-week mark.
  void ShowMidWeekMark(bool show);
  /// Stops running property animations of the letter, the background and the cell itself.
  void StopAnimations();
  /// The cell's centre on the canvas (where flying letters and coins start or land).
  engine::Vec2 CanvasCenter() const;
  /// The coin mark, or the cell itself when it has none (origin of the coin flight).
  engine::Object* CoinOrigin() const;

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
