// The automatic hint after a long time without a found word, the start-of-level hint
// introductions, the first level's guided tutorial and the word suggested by notifications.
#include <climits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/hints/TutorialShowIntro.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/puzzle/words/WordSubmission.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UIController.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

// Used when the main timer fires at a moment when no hint can be shown, and for each later pass of
// the retry loop.
constexpr float kRetrySeconds = 2.5f;
// Replaces the first wait of the retry loop after the player has dismissed a shown hint; the
// passes after it use kRetrySeconds again.
constexpr float kAfterTouchSeconds = 15.f;
constexpr float kCoinCounterAfterFlightSeconds = 0.8f;

bool IsGrid(const ActiveLevel& level) { return level.levelData && level.levelData->LevelType() == LevelData::Type::Grid; }

}  // namespace

// --- automatic hint ---

bool GameController::WheelIdle() const {
  // A missing wheel counts as idle, so it does not hold the hint timers back.
  const LetterWheel* wheel = letterWheel.Get();
  return !wheel || wheel->CurrentState() == LetterWheel::State::Idle;
}

// Clears both boards whatever the level type is, since each pointer is checked by itself and the
// one not in use may be null.
void GameController::ClearAutoHintEffects() {
  if (LetterWheel* wheel = letterWheel.Get()) wheel->ResetEffect();
  if (WordBoardGrid* grid = wordBoardGrid.Get()) grid->ResetEffectHintCell();
  if (WordBoardList* list = wordBoardList.Get()) list->ResetEffectHintCell();
  if (SelectedLetters* row = selectedLetters.Get()) row->RemoveChild();
}

// Starts the hint cycle from zero. OnWordSelected calls it after each accepted board word, so the
// long wait counts from the last such word.
void GameController::WaitMinuteToAutoShowHint() {
  ClearAutoHintEffects();
  isHintAuto = false;
  StopHintTimers();
  if (HintButtons* buttons = hintButtons.Get()) buttons->RestartHighlight();
  // Mode B switches the automatic hint off. The test comes after the clearing, so a hint that is
  // still showing disappears in this mode too.
  if (G::UseHintAutoWhenLongTimeNotFoundWord.IsModeB() || !CurrentActiveLevel.levelSaveData) return;
  hint180 = StartCoroutine(AutoHintMainTimer());
}

// Waits once, chooses the word once, then either shows the hint or hands over to the retry loop,
// which works with the same hintWordData.
engine::Task GameController::AutoHintMainTimer() {
  co_await engine::WaitSeconds(float(maxTimeUserNotFoundAnyWord));
  ChooseAutoHintWord();
  if (WheelIdle() && hintWordData && !isTutorial)
    DisplayAutoHint();
  else
    hint15 = StartCoroutine(Wait15SecondToReShowHint(kRetrySeconds));
}

// The given time applies to the first pass alone. With 15 seconds the attempts come after 15,
// 17.5, 20 seconds and so on, until a hint is shown or the coroutine is stopped.
engine::Task GameController::Wait15SecondToReShowHint(float seconds) {
  for (float wait = seconds;; wait = kRetrySeconds) {
    co_await engine::WaitSeconds(wait);
    // INT_MAX is the mark ChooseAutoHintWord leaves when no word qualified. GetHintIndex is asked
    // again because the board may have changed during the wait; a negative result means this word
    // has no letter to hint.
    if (WheelIdle() && hintWordData && hintIndex >= 0 && hintIndex != INT_MAX && !isTutorial &&
        GetHintIndex(CurrentActiveLevel, *hintWordData) >= 0) {
      DisplayAutoHint();
      co_return;
    }
  }
}

// Picks the word with the lowest hint index. The order built first decides which word wins when
// several share that index.
void GameController::ChooseAutoHintWord() {
  hintWordData = nullptr;
  hintIndex = INT_MAX;
  const ActiveLevel& level = CurrentActiveLevel;
  // Leaving here keeps the null word and INT_MAX set above, which the timers read as no hint
  // available.
  if (!level.levelData || !level.levelSaveData) return;
  const std::vector<WordData>& words = level.levelData->Words();
  if (words.empty()) return;
  std::vector<size_t> order(words.size());
  std::iota(order.begin(), order.end(), size_t(0));
  if (G::UseHintRandomWord.IsModeB()) {
    // Mode B prefers short words, and the stable sort keeps the level's order among equal lengths:
    // lengths 5, 3, 3 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return LetterText::LetterCount(words[a].Word) < LetterText::LetterCount(words[b].Word);
    });
  } else {
    const size_t start = size_t(engine::Random::Range(0, int(words.size())));
    // Rotating changes who comes first without dropping a word: a start of 2 among five words
    // gives 2, 3, 4, 0, 1.
    std::rotate(order.begin(), order.begin() + long(start), order.end());
  }
  for (size_t i : order) {
    const int at = GetHintIndex(level, words[i]);
    // The strict comparison keeps the earlier word on a tie. With hint indices 1, 0, 0 in this
    // order the second word is taken and the third does not replace it.
    if (at >= 0 && at < hintIndex) {
      hintIndex = at;
      // This points into the level's own word list, so it must not be used after that list is gone
      // or has been replaced.
      hintWordData = &words[i];
    }
  }
}

void GameController::DisplayAutoHint() {
  const ActiveLevel& level = CurrentActiveLevel;
  if (!hintWordData || !level.levelData) return;
  // The index is worked out anew instead of using the one from the choice, because letters may
  // have been revealed since then.
  const int at = GetHintIndex(level, *hintWordData);
  if (at < 0) return;
  hintIndex = at;
  WordBoard* board = IsGrid(level) ? static_cast<WordBoard*>(wordBoardGrid.Get()) : wordBoardList.Get();
  std::u32string shown = LetterText::ToU32(board ? board->ShowEffectCell(*hintWordData) : std::string());
  const std::u32string letters = LetterText::ToU32(hintWordData->Word);
  // Makes both strings equally long before the indexed write below, also when there is no board
  // and the text is empty. A four-letter word then becomes "____", and index 1 of "HAUS" turns it
  // into "_A__". Working in UTF-32 keeps one index per letter for umlauts too.
  if (shown.size() != letters.size()) shown = std::u32string(letters.size(), U'_');
  shown[size_t(hintIndex)] = letters[size_t(hintIndex)];
  isHintAuto = true;
  if (LetterWheel* wheel = letterWheel.Get()) wheel->ShowHintLetter(LetterText::ToUtf8(shown));
}

// A touch dismisses a shown hint and schedules it again. When no hint is showing, the running
// timers are left alone.
void GameController::OnUserSelected() {
  if (isTutorial) return;
  if (isHintAuto) {
    if (LetterWheel* wheel = letterWheel.Get()) wheel->ResetEffect();
    if (WordBoardGrid* grid = wordBoardGrid.Get()) grid->ResetEffectHintCell();
    if (WordBoardList* list = wordBoardList.Get()) list->ResetEffectHintCell();
    if (SelectedLetters* row = selectedLetters.Get()) row->RemoveChild();
    // The old retry has to stop before its handle is overwritten, or two loops could show hints
    // side by side.
    StopCoroutine(hint15);
    hint15 = StartCoroutine(Wait15SecondToReShowHint(kAfterTouchSeconds));
  }
  // Later touches now skip the block above, so they do not push the 15 second wait back again.
  isHintAuto = false;
}

// --- introductions and tutorial ---

void GameController::CheckShowIntroHint() {
  if (IsDailyGame) return;
  if (MiniQuest1Popup::IsOpenGameFromThisPopup) ShowQuestIntro1();
  indexWordTutorial = 0;
  RefreshHintButtons();
  // A counter task left from the previous level could otherwise hide the top bar during a new
  // tutorial, and a flag left true would keep ShowTutorialTextBox from showing its box.
  StopCoroutine(tutorialCoinCounter_);
  tutorialCoinCounterShown_ = false;
  // A new level start ends an unfinished tutorial (it runs once only).
  if (isTutorial) {
    isTutorial = false;
    if (TutorialShowIntro* tutorial = tutorialShowIntro.Get()) {
      tutorial->HideHand();
      tutorial->HideTextBox();
    }
    if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(true);
  }
  if (LastCompletedLevelNumber > 0) {
    const int next = LastCompletedLevelNumber + 1;
    // The level about to be played is compared: with levelUnlockHint at 5, the popup comes when
    // level 4 is the last completed one. Each popup has its own stored flag, and at most one of
    // them opens per call.
    if (next == levelUnlockHint && !IsShowHintFree()) {
      ShowPopupNamed("poupIntroHint", {Vesk::Value(std::string("Suggest a random word"))});
      SetShowHintFree();
    } else if (next == levelUnlockHintTarget && !IsShowHintTargetFree()) {
      ShowPopupNamed("poupIntroHintTarget", {Vesk::Value(std::string("Select a cell for Suggestions"))});
      SetShowHintTargetFree();
    }
    return;
  }
  const LevelData* level = CurrentActiveLevel.levelData;
  if (IsIntroSuggestStartGame() || !level || level->Words().empty()) return;
  isTutorial = true;
  wordCurrentTutorial = level->Words().front().Word;
  // The tutorial gives its own guidance, so the pending automatic hint is stopped.
  StopHintTimers();
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(false);
  ShowTutorialTextBox();
  // The hand traces the first word beside the box from the start, once the wheel has its layout.
  Invoke(
      [this] {
        // The call runs later, so the tutorial may have ended by then; the index is also read at
        // that time.
        if (isTutorial) ShowHandIntroTutorial(indexWordTutorial);
      },
      0);
  // Stored at the start, not at the end, so a tutorial that was broken off does not come back.
  SetIntroSuggestStartGame();
  engine::Log::Info("[GameController] First-level tutorial: " + wordCurrentTutorial);
}

std::string GameController::TutorialMessage() const {
  return LanguagesManager::HOW_TO_PLAY() + "\n" + LanguagesManager::Text("Key.Tutorial.FindWord", {GetWordIntro()});
}

// Spells the current word out in quotation marks, so "HUT" becomes „H-U-T“. An index outside the
// word list gives an empty string.
std::string GameController::GetWordIntro() const {
  const LevelData* level = CurrentActiveLevel.levelData;
  if (!level || indexWordTutorial < 0 || indexWordTutorial >= int(level->Words().size())) return "";
  std::string out = "\u201E";  // „
  const std::u32string letters = LetterText::ToU32(level->Words()[size_t(indexWordTutorial)].Word);
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) out += "-";
    out += LetterText::ToUtf8(letters.substr(i, 1));
  }
  return out + "\u201C";  // “
}

void GameController::ShowTutorialHand(const std::string& word) {
  TutorialShowIntro* tutorial = tutorialShowIntro.Get();
  LetterWheel* wheel = letterWheel.Get();
  if (!tutorial || !wheel) return;
  std::vector<engine::Vec2> points;
  for (const LetterUI* letter : wheel->GetLetterByText(word))
    if (letter) points.push_back(wheel->LetterCanvasPosition(letter));
  tutorial->ShowHand(points);
}

// Shows the hand for a valid index; an index past the last word is the signal that ends the
// tutorial.
void GameController::ShowHandIntroTutorial(int index) {
  if (SelectedLetters* row = selectedLetters.Get()) row->RemoveChild();
  const LevelData* level = CurrentActiveLevel.levelData;
  if (level && index >= 0 && index < int(level->Words().size())) {
    wordCurrentTutorial = level->Words()[size_t(index)].Word;
    ShowTutorialHand(wordCurrentTutorial);
    return;
  }
  isTutorial = false;
  wordCurrentTutorial.clear();
  if (TutorialShowIntro* tutorial = tutorialShowIntro.Get()) tutorial->HideHand();
}

void GameController::OnTutorialWordFound() {
  const ActiveLevel& active = CurrentActiveLevel;
  const LevelData* level = active.levelData;
  if (!level || !active.levelSaveData) return;
  // Words that a crossing completed on the way are skipped.
  ++indexWordTutorial;
  // If words 0 and 1 are both found after one swipe, the index moves from 0 straight to 2.
  while (indexWordTutorial < int(level->Words().size()) &&
         WordSubmission::Contains(active.levelSaveData->foundWords, level->Words()[size_t(indexWordTutorial)].Word))
    ++indexWordTutorial;
  if (indexWordTutorial >= int(level->Words().size()) || IsEndingLevel()) {
    // With the index past the end this takes the closing branch, which clears isTutorial and hides
    // the hand.
    ShowHandIntroTutorial(indexWordTutorial);
    return;
  }
  wordCurrentTutorial = level->Words()[size_t(indexWordTutorial)].Word;
  ShowTutorialTextBox();
  ShowTutorialHand(wordCurrentTutorial);
}

void GameController::ShowWarningTutorial() {
  ShowTutorialTextBox();
  ShowTutorialHand(wordCurrentTutorial);  // the row keeps showing the wrong word's verdict
}

void GameController::ShowTutorialTextBox() {
  TutorialShowIntro* tutorial = tutorialShowIntro.Get();
  // While the coin counter shows, the box waits: both sit at the top of the screen.
  if (!tutorial || tutorialCoinCounterShown_) return;
  // A box held back by the flag is not queued; HideCoinCounterAfterFlight calls this method again
  // once the flag is down.
  tutorial->ShowTextBox(TutorialMessage(), {});
}

void GameController::ShowCoinCounterForFlight() {
  if (!isTutorial) return;
  if (TutorialShowIntro* tutorial = tutorialShowIntro.Get()) tutorial->HideTextBox();
  tutorialCoinCounterShown_ = true;
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(true);
  // A new flight restarts the hiding task, so an earlier one cannot take the counter away too
  // soon.
  StopCoroutine(tutorialCoinCounter_);
  tutorialCoinCounter_ = StartCoroutine(HideCoinCounterAfterFlight());
}

engine::Task GameController::HideCoinCounterAfterFlight() {
  // RewardSequence calls ShowCoinCounterForFlight just before AnimateCoins, so without this frame
  // the flight count could still be zero and the wait would end at once.
  co_await engine::WaitFrames(1);
  co_await engine::WaitUntil([] {
    const CoinController* coins = CoinController::Instance();
    return !coins || coins->CoinsInFlight() == 0;
  });
  co_await engine::WaitSeconds(kCoinCounterAfterFlightSeconds);  // the count-up is seen
  // Must go down before ShowTutorialTextBox is called below, which returns early while it is true.
  tutorialCoinCounterShown_ = false;
  // Once the tutorial is over or the level is ending, the top bar stays visible.
  if (!isTutorial || IsEndingLevel()) co_return;
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(false);
  ShowTutorialTextBox();
}

// --- notification suggestion ---

void GameController::FindWordSugget(const ActiveLevel& level, int type, const std::string& wordJustFound) {
  // Type 2 clears the suggestion, types 0 and 1 look for a new one, and other values change
  // nothing while a save exists.
  if (type == 2 || !level.levelSaveData) {
    WordSuggetForNotification.clear();
    FullWordSuggetForNotification.clear();
    return;
  }
  // IsGrid also proves that levelData is set, which the loop below relies on.
  if ((type != 0 && type != 1) || !IsGrid(level)) return;
  const std::vector<std::u32string>& grid = level.levelSaveData->characterGrid;
  WordBoardGrid* board = wordBoardGrid.Get();
  for (const WordData& w : level.levelData->Words()) {
    // The cells of the word just found may not be marked on the board yet, so it could still look
    // unsolved.
    if (w.Word == wordJustFound) continue;
    const std::u32string letters = LetterText::ToU32(w.Word);
    for (size_t i = 0; i < letters.size(); ++i) {
      const auto [r, c] = GetPlaceLetterOnCharacterGrid(level, w, int(i));
      bool blank;
      // The live cell is preferred; the saved grid, with its range checks, stands in when the
      // board or the cell is missing.
      if (WordBoardCell* cell = board ? board->GetCellByIndex(r, c) : nullptr)
        blank = cell->CurrentState == WordBoardCell::State::Blank;
      else
        blank = r >= 0 && r < int(grid.size()) && c >= 0 && c < int(grid[size_t(r)].size()) &&
                grid[size_t(r)][size_t(c)] == LevelSaveData::kHiddenCell;
      if (!blank) continue;
      std::string text;
      for (size_t k = 0; k < letters.size(); ++k) {
        if (k > 0) text += " ";
        // Just the first blank letter is revealed, and letters already open are shown as gaps too:
        // "HAUS" with its first blank at index 2 gives "_ _ U _".
        text += k == i ? LetterText::ToUtf8(letters.substr(k, 1)) : "_";
      }
      WordSuggetForNotification = text;
      FullWordSuggetForNotification = w.Word;
      engine::Log::Info("WordSuggetForNotification = " + WordSuggetForNotification);
      engine::Log::Info("FullWordSuggetForNotification = " + FullWordSuggetForNotification);
      return;
    }
  }
}

}  // namespace Quillo
