#pragma once
// What the crossword board and the list board share: revealing a word or one letter with the
// animated state changes of its cells, the already-found shake, the automatic-hint pulse and
// showing a level's saved progress. The concrete boards build and pool the cells.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/puzzle/board/WordBoardCell.h"

namespace engine {
class Object;
}

namespace Quillo {

struct ActiveLevel;
struct WordData;

class WordBoard : public engine::Component {
 public:
  /// Amplitude, step seconds and step count of the already-found shake.
  static constexpr float kShakeAmount = 10.f;
  static constexpr float kShakeStepSeconds = 0.05f;
  static constexpr int kShakeSteps = 5;
  /// The automatic-hint pulse: growth factor, seconds to grow (and again to shrink), stagger
  /// between hidden cells and the rest between pulses beyond the stagger.
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseHalfSeconds = 0.3f;
  static constexpr float kPulseStagger = 0.15f;
  static constexpr float kPulseRestSeconds = 5.f;

  // --- authored ---
  bool animateInCells = true;
  float animationDuration = 0.5f;
  float delayBetweenCells = 0.01f;
  /// Easing of the cell animations over 0..1 (a gentle ease-out by default).
  engine::AnimationCurve animationCurve = DefaultCurve();

  // --- events and run time ---
  /// Raised with (row, column) when a cell is clicked; handed to every cell.
  engine::Signal<int, int> OnWordBoardCellClicked;
  /// The cells of the word most recently shown, in letter order.
  std::vector<WordBoardCell*> ListCorrect;
  /// The cells pulsing for the automatic hint.
  std::vector<WordBoardCell*> ListHintAuto;

  // --- hooks the game controller fills (unset hooks keep the defaults named here) ---
  /// True when the last swiped word was a first find: found cells are then left to the flying
  /// letter tiles, which mark them on landing. Unset: the game controller's `TypeFoundWord`.
  static inline std::function<bool()> isLastWordFirstFound;
  /// Grants the coin of a hinted cell (1 coin, no multiplier) and flies it from `coinMark` to the
  /// balance; false when there is no coin display (nothing granted). Unset: no coin display.
  static inline std::function<bool(engine::Object* coinMark)> awardHintCoin;

  /// Creates pools and layout objects; once, before the first Setup.
  virtual void Initialize() = 0;
  /// Builds the board for `level` and shows its saved progress without animation or coins.
  virtual void Setup(const ActiveLevel& level) = 0;
  /// Returns every cell and layout object to the pools.
  virtual void Clear() = 0;
  /// The cells of `word` in letter order (empty when the board does not hold the word).
  virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) = 0;

  /// Reveals `word` as found with animation and coin award.
  void ShowWord(const WordData& word);
  /// Reveals `word`: `ListCorrect` becomes its cells; after a first find the cells only join the
  /// list (the letter tiles mark them), otherwise each turns Found, staggered.
  void ShowWord(const WordData& word, bool animate, bool awardCoins);
  /// Reveals letter `index` of `word` with animation and coin award.
  void ShowLetterForHint(const WordData& word, int index);
  /// Reveals letter `index` of `word` as a hint; with `awardCoins` a coin on a hidden cell is paid
  /// first and the cell loses its coin, without it the coin flag stays.
  void ShowLetterForHint(const WordData& word, int index, bool animate, bool awardCoins);
  /// Shakes the cells of `word` across its direction (the word was already found).
  void ShakeWord(const WordData& word);
  /// Starts the automatic-hint pulse on the hidden cells of `word`; returns the word with "_"
  /// for each hidden letter.
  std::string ShowEffectCell(const WordData& word);
  /// Stops every pulse of `ListHintAuto`, restores the cells' scale and empties the list.
  void ResetEffectHintCell();
  /// Applies `state` to `cell` and animates the change (unless the cell was already Found).
  void SetWordBoardState(WordBoardCell* cell, WordBoardCell::State state, bool animate,
                         float startDelay);
  /// Shows the saved progress of `level`: found words whole, hinted letters one by one, all
  /// without animation or coins.
  void ShowFoundWords(const ActiveLevel& level);

  /// The pack colour of the current level (the pack green when the level has no pack).
  engine::Color PackColor() const { return packColor_; }

  void OnDisable() override;

 protected:
  /// A smooth ease-out from 0 to 1.
  static engine::AnimationCurve DefaultCurve();
  /// Remembers the pack colour of `level` for the cell backgrounds.
  void TakePackColor(const ActiveLevel& level);
  /// Stops the shake and every pulse, and forgets the cell lists (before cells go to the pool).
  void StopBoardEffects();

 private:
  engine::Task Shake(std::vector<engine::Weak<engine::Component>> cells, bool vertical);
  engine::Task LoopEffectHintCell(engine::Weak<engine::Component> cell, float delay, float rest);

  engine::Color packColor_{97, 201, 49, 255};
  engine::CoroutineHandle shake_;
  std::vector<engine::CoroutineHandle> pulses_;
  bool restoring_ = false;  // showing saved progress: cells are set here, never by flying tiles
};

}  // namespace Quillo
