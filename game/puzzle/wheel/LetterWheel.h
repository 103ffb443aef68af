#pragma once
// The letter wheel: the level's letters evenly spaced on a circle. Pressing and dragging across
// them spells a word (a letter joins when the pointer comes within `selectThreshold` of it, at
// most once per word), a thick line in the pack colour joins the chosen letters and follows the
// pointer, and releasing reports the word. It also shuffles its letters and plays the automatic
// hint's pulse. It knows nothing about valid words: the game controller listens to its events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiRef.h"
#include "game/puzzle/wheel/ScaleInfo.h"

namespace engine {
class Object;
class Image;
class Button;
}  // namespace engine

namespace Vesk {
class ObjectPool;
}

namespace Quillo {

struct ActiveLevel;
class LetterUI;
class UILine;

class LetterWheel : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
  ENGINE_COMPONENT(LetterWheel)
 public:
  enum class State { Idle = 0, Selecting = 1 };

  /// Seconds an animated shuffle takes.
  static constexpr float kShuffleSeconds = 0.35f;
  /// Seconds between the letters of the hint animation.
  static constexpr float kHintStepSeconds = 0.3f;

  // --- authored ---
  engine::UiRef<UILine> uiLine;
  /// Template of one letter (an object with a LetterUI), kept outside the scene.
  engine::UiRef<engine::Object> letterUITemplate;
  /// Pick-up distance in the wheel's local units; also the finger distance from the last letter
  /// before the line extends to the finger.
  float selectThreshold = 80;
  bool lineFollowsFinger = true;
  engine::Color normalTextColor = engine::Color::Black();
  engine::Color selectedTextColor = engine::Color::White();
  /// One entry per supported letter count.
  std::vector<ScaleInfo> scaleInfos;
  engine::UiRef<engine::Button> btnSuffle;
  /// The shuffle button's corner look and centre look.
  engine::UiRef<engine::Object> imageSuffleA;
  engine::UiRef<engine::Object> imageSuffleB;
  /// The wheel's background disc.
  engine::UiRef<engine::Image> imageWheel;
  /// Buttons around the wheel that shrink for large wheels.
  std::vector<engine::UiRef<engine::Object>> listButtonNeedScale;
  /// Where the letters are placed: a child filling the wheel with its pivot at the centre, so
  /// its local space is the wheel's (the wheel itself when unset).
  engine::UiRef<engine::Object> lettersContainer;

  // --- run time ---
  /// Pristine copies of `scaleInfos`, taken at creation when the large-wheel sizing is on.
  std::vector<ScaleInfo> scaleInfostemp;
  std::shared_ptr<Vesk::ObjectPool> letterUIPool;
  /// The level's letters in letter order.
  std::vector<LetterUI*> letterUIs;
  /// The letters of the word being swiped, in order.
  std::vector<LetterUI*> selectedLetterUIs;
  State state = State::Idle;
  bool isAnimatingLetters = false;
  /// Pending calls of the hint animation.
  std::vector<engine::CoroutineHandle> listTweenDelay;

  /// Whether the Monday event marks `letter` on this level (set by the Monday event; none marks
  /// nothing). Asked only outside the daily game.
  std::function<bool(const std::string& letter)> isMondaySpecialLetter;

  // --- events ---
  /// Raised each time the player adds a letter.
  engine::Signal<> OnUserSelected;
  /// The whole selected string after each added letter, or one letter at a time from the hint.
  engine::Signal<std::string> OnSelectedLettersUpdated;
  /// Raised by the hint animation before its first letter, and when a typed word is cut back
  /// or dropped (the row is then rebuilt from the letters that stay).
  std::function<void()> OnNeedRemoveAllSelected;
  /// The swiped word, on release, when it is not empty.
  engine::Signal<std::string> OnWordSelected;

  State CurrentState() const { return state; }
  /// True from the third level on (`LastCompletedLevelNumber` > 1).
  bool IsReachLevelToShowButtonSuffle() const;

  /// Creates the letter pool (3 copies under "pool_container") and the letter lists; once.
  void Initialize();
  /// Lays out the level's letters: sizes, colours, Monday marks, random slots, shuffle button.
  void Setup(const ActiveLevel& level);
  /// Lays out `letters` (UTF-8, one wheel letter per code point) in `packColor`; Setup's body.
  void SetupLetters(const std::string& letters, engine::Color packColor);
  /// The shuffle button's action: logs "btn_Shuffle" and shuffles with animation.
  void Scramble();
  /// Moves the letters to a new random assignment of slots (letter 0 always moves when n > 1);
  /// ignored while selecting or while letters move.
  void Scramble(bool animate);
  /// Returns every letter to the pool and clears both lists.
  void ResetLetterWheel();
  /// The first entry for `letterCount`, else the last entry, else null.
  const ScaleInfo* GetScaleInfo(int letterCount) const;
  /// Slot positions in the wheel's local space (origin at its centre, y down): slot 0 at the
  /// top, then counter-clockwise, on a circle of half the area's smaller side.
  std::vector<engine::Vec2> GetLetterPositions(int letterCount) const;
  /// The concatenated texts of the selected letters.
  std::string GetSelectedWord() const;
  /// For each letter of `letters`, the first wheel letter with that text (null when none).
  std::vector<LetterUI*> GetLetterByText(const std::string& letters) const;
  /// Starts the automatic-hint animation for `letterHint` (the hint as the player should see it).
  void ShowHintLetter(const std::string& letterHint);
  /// Stops every hint pulse and cancels the pending hint calls.
  void ResetEffect();

  // --- typed words (KeyboardWordInput): the same selection, line, tiles and sounds as a swipe ---
  /// Adds `letter` to a typed word (starting one when idle); false while a swipe runs or when
  /// the letter is already in the word.
  bool SelectTypedLetter(LetterUI* letter);
  /// Takes the last letter back from a typed word.
  void RemoveLastTypedLetter();
  /// Ends the selection as a release does: reports the word when it is not empty.
  void SubmitSelection();
  /// Drops the selection without reporting it, and clears the row.
  void CancelSelection();
  /// Whether the current selection was typed (not swiped).
  bool IsTypedSelection() const { return typed_ && state == State::Selecting; }
  bool IsSelected(const LetterUI* letter) const;

  /// Canvas position of a letter's centre (for the driver and tutorial hand).
  engine::Vec2 LetterCanvasPosition(const LetterUI* letter) const;
  /// The letters ordered by the slot they were last assigned (slot 0 at the top first).
  std::vector<LetterUI*> LettersInSlotOrder() const;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }

  void Awake() override;
  void Start() override;
  /// A hidden wheel drops a swipe in progress and finishes a running shuffle at once.
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void HandlePoint(engine::Vec2 canvasPoint);
  void AddLetter(LetterUI* letter);
  void RedrawLine(bool withFinger, engine::Vec2 finger);
  void ClearSelection();
  void ApplyLargeWheelSizing(int letterCount);
  engine::Task HintCall(int index, std::string letter, float delay, float total);
  engine::Object* LettersParent() const;

  void EnsureCreated();

  engine::Connection shuffleClick_;
  bool created_ = false;
  bool initialized_ = false;
  bool shown_ = false;
  bool typed_ = false;  // the selection in progress comes from the keyboard
  std::vector<int> slotOfLetter_;         // slot index of letterUIs[i]
  std::vector<engine::Vec2> linePoints_;  // reused buffer for line redraws
};

}  // namespace Quillo
