// Judging swiped words and what follows: the board and its crossing words, coin cells and their
// reward, bonus words, the counters, sounds and the verdict of the selected-letters row.
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/EventMondayButton.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/words/DictionaryButton.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/puzzle/words/WordSubmission.h"
#include "game/ui/CoinReward222WordPopup.h"
#include "game/ui/UIController.h"
#include "game/ui/tutorials/IntroBonusWordPopup.h"
#include "game/ui/tutorials/IntroDictionaryWordPopup.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

void Play(const char* sound) {
  if (Vesk::SoundManager* s = Vesk::SoundManager::Instance()) s->Play(sound);
}

// A level without levelData is not a grid either, so callers then turn to the list board.
bool IsGrid(const ActiveLevel& level) { return level.levelData && level.levelData->LevelType() == LevelData::Type::Grid; }

// Compares case-folded letters, so "Banane" contains "A" twice. An empty letter gives 0 instead of
// matching anything.
int CountLetter(const std::string& word, const std::string& letter) {
  if (letter.empty()) return 0;
  const std::u32string wanted = LetterText::FoldCase(letter);
  int n = 0;
  for (char32_t c : LetterText::ToU32(word))
    if (LetterText::FoldCase(LetterText::ToUtf8(std::u32string(1, c))) == wanted) ++n;
  return n;
}

// Quest points for a board or bonus word while a quest of the second, third or fourth kind runs;
// returns the points added.
int AddQuestPoints(const std::string& word) {
  if (!GameController::IsQuestActive()) return 0;
  int points = 0;
  // Kind 1 gives a point for each occurrence of the quest letter, kind 2 one point for a word of
  // exactly the wanted length, and kind 3 one point for any word. Other kinds leave the total at
  // 0, and nothing is stored.
  switch (MiniQuestButton::CurrentTypeQuestActive()) {
    case 1:
      points = CountLetter(word, MiniQuestButton::QuestLetter());
      break;
    case 2:
      points = LetterText::LetterCount(word) == MiniQuestButton::Quest3Length() ? 1 : 0;
      break;
    case 3:
      points = 1;
      break;
    default:
      break;
  }
  if (points > 0) MiniQuestButton::AddPointQuest(points);
  return points;
}

// The cells that earned quest points pulse: the vowel's cells of a vowel quest, else the word's
// middle cell.
void ShowQuestPointCells(const std::vector<WordBoardCell*>& cells) {
  if (cells.empty()) return;
  std::vector<WordBoardCell*> pulsing;
  if (MiniQuestButton::CurrentTypeQuestActive() == 1) {
    for (WordBoardCell* c : cells)
      if (CountLetter(LetterText::ToUtf8(std::u32string(1, c->KeyLetter)), MiniQuestButton::QuestLetter()) > 0)
        pulsing.push_back(c);
  } else {
    // Integer division picks index 2 for both four and five cells; the early return for an empty
    // list keeps the index valid.
    pulsing.push_back(cells[cells.size() / 2]);
  }
  for (WordBoardCell* c : pulsing) engine::Tweens::PunchScale(c->Owner(), 0.25f, 0.4f);
}

// Monday points for the special letter's cells of a word; returns the points added.
int AddMondayPoints(const std::string& word) {
  if (!EventMondayButton::IsActive() || EventMondayButton::IsComplete() || !EventMondayButton::IsReachLevel()) return 0;
  const int n = CountLetter(word, EventMondayButton::SpecialLetter());
  // Adds to what the level has collected so far: a count of 3 and a word with two special letters
  // give 5.
  if (n > 0) EventMondayButton::SetCountPointInLevel(EventMondayButton::CountPointInLevel() + n);
  return n;
}

}  // namespace

// Until this has run, OnWordSelected passes no dictionary to the judge and IsExistWordDictionary
// returns nothing.
void GameController::SetDictionary(WordDictionary words) {
  allWords = std::move(words);
  dictionaryLoaded_ = true;
}

std::optional<WordsDictionaryData> GameController::IsExistWordDictionary(const std::string& word) const {
  // An empty result can therefore also mean that the dictionary is not set yet, so it does not
  // prove that a word is unknown.
  if (!dictionaryLoaded_) return std::nullopt;
  return allWords.IsExistWordDictionary(word);
}

void GameController::ShowDictionary() { DictionaryButton::ShowDictionaryForCurrentLevel(); }

void GameController::ShowPopupExtraWord() {
  if (ExtraWords* display = extraWords.Get()) display->ShowPopupExtraWord();
}

// Looks in foundWordsExtra alone, because foundWords holds board words and bonus words together.
bool GameController::CheckIsWordExtraIsFound(const std::string& word) const {
  const LevelSaveData* save = CurrentActiveLevel.levelSaveData.get();
  return save && WordSubmission::Contains(save->foundWordsExtra, word);
}

// Judges one swiped word and runs everything that follows from the verdict. Daily games leave at
// once for their own handler; the other words go through the tutorial check first and then through
// exactly one case of the switch.
void GameController::OnWordSelected(const std::string& word) {
  if (IsDailyGame) {
    OnWordSelectedDailyGame(word);
    return;
  }
  lastWord = word;
  engine::Log::Info("[GameController] Word selected: " + word);
  // A copy, so all later steps work on this level even if CompleteLevel, which FoundWord can call,
  // changes CurrentActiveLevel.
  const ActiveLevel level = CurrentActiveLevel;
  if (!level.levelData || !level.levelSaveData || IsEndingLevel()) return;
  LevelSaveData& save = *level.levelSaveData;
  SelectedLetters* row = selectedLetters.Get();
  if (!dictionaryLoaded_ && !loggedDictionaryLoading_) {
    loggedDictionaryLoading_ = true;
    engine::Log::Info("[GameController] The dictionary is still loading: words off the board count as wrong");
  }

  // Filled by Judge with the matching board word. The FirstFound case dereferences it without a
  // check, while Already can come with null.
  const WordData* w = nullptr;
  const ETypeFoundWord verdict =
      WordSubmission::Judge(*level.levelData, save, dictionaryLoaded_ ? &allWords : nullptr, word, &w);
  // The first-level tutorial accepts only the word it asks for (its warning comes with it).
  const bool tutorialWord = isTutorial;
  // Other words are turned away before anything is saved or counted, so a correct word swiped too
  // early can still be found later.
  if (isTutorial && !(verdict == ETypeFoundWord::FirstFound && LetterText::EqualsIgnoreCase(word, wordCurrentTutorial))) {
    if (row) row->SetWrong();
    ShowWarningTutorial();
    return;
  }

  switch (verdict) {
    case ETypeFoundWord::Already: {
      TypeFoundWord = ETypeFoundWord::Already;
      if (row) row->SetAlreadyFound();
      // With a board word its cells shake; without one the repeated word was a bonus word, and the
      // bonus-word display shakes instead.
      if (w) {
        if (WordBoard* board = IsGrid(level) ? static_cast<WordBoard*>(wordBoardGrid.Get()) : wordBoardList.Get())
          board->ShakeWord(*w);
      } else if (ExtraWords* display = extraWords.Get()) {
        display->Shake();
      }
      Play("word-already-found");
      return;
    }
    case ETypeFoundWord::FirstFound: {
      // This is the point for the word itself. RewardCoinWhenFounListWord adds one more for each
      // coin cell, so a word that opens two coin cells brings 3 in total.
      SetCountPointForWeeklyRanking(CountPointForWeeklyRanking() + 1);
      TypeFoundWord = ETypeFoundWord::FirstFound;
      // Saves the word, pays its coins and may complete the level, all before the counters below
      // are raised.
      FoundWord(level, *w);
      if (engine::Button* b = dictionaryButton.Get()) b->Owner()->SetActive(true);
      if (WordBoardGrid* grid = IsGrid(level) ? wordBoardGrid.Get() : nullptr) {
        const std::vector<WordBoardCell*> cells = grid->GetWordGridCells(*w);
        CheckQuestItem(level, cells, true);
        // AddQuestPoints stores the points as well as returning them, so it must run once per
        // word; the other branch makes the same call for levels without a grid board.
        if (AddQuestPoints(word) > 0) ShowQuestPointCells(cells);
      } else {
        AddQuestPoints(word);
      }
      WordBoard* board = IsGrid(level) ? static_cast<WordBoard*>(wordBoardGrid.Get()) : wordBoardList.Get();
      if (row && board) row->SetCorrect(board->ListCorrect);
      // This also starts the timers during the tutorial, where their isTutorial checks hold the
      // hint back.
      WaitMinuteToAutoShowHint();
      if (UIController* ui = UIController::Instance()) ui->SetAutoHighlightButton();
      Play("word-correct");
      CoinReward222WordPopup::AddWord();
      SetCountPointMainAndBonusWordInGame(CountPointMainAndBonusWordInGame() + 1);
      ++TempCountPointWordMainGame;
      SetTempCountPointWordMainGameRank(TempCountPointWordMainGameRank() + 1);
      SetTempCountPointMainAndBonusWordInGameRank(TempCountPointMainAndBonusWordInGameRank() + 1);
      if (CoinController* coins = CoinController::Instance()) coins->SetTextPoinWord();
      // Runs after FoundWord, so the saved grid already holds the new letters when the next
      // suggestion is searched.
      FindWordSugget(level, 1, word);
      AddMondayPoints(word);
      // Both tests are needed: the word was swiped during the tutorial, and nothing since then,
      // such as the end of the level, has closed it.
      if (tutorialWord && isTutorial) OnTutorialWordFound();
      return;
    }
    case ETypeFoundWord::ExtraWord: {
      TypeFoundWord = ETypeFoundWord::ExtraWord;
      FoundExtraWord(level, word);
      if (engine::Button* b = dictionaryButton.Get()) b->Owner()->SetActive(true);
      {
        // Each point a bonus word earns rises from the bonus-word display.
        const int questPoints = AddQuestPoints(word), mondayPoints = AddMondayPoints(word);
        // The points are already stored at this stage; a missing display costs the effects but not
        // the points.
        if (ExtraWords* display = extraWords.Get()) {
          for (int i = 0; i < questPoints; ++i) display->ShowEffectGetPointQuest();
          for (int i = 0; i < mondayPoints; ++i) display->ShowEffectGetPointMondayEvent();
        }
      }
      if (row) row->SetExtraWord(extraWords.Get() ? extraWords.Get()->Owner() : nullptr);
      Play("word-extra");
      SetCountPointForWeeklyRanking(CountPointForWeeklyRanking() + 1);
      SetCountPointMainAndBonusWordInGame(CountPointMainAndBonusWordInGame() + 1);
      SetTempCountPointMainAndBonusWordInGameRank(TempCountPointMainAndBonusWordInGameRank() + 1);
      ++TempCountPointWordMainGame;
      if (CoinController* coins = CoinController::Instance()) coins->SetTextPoinWord();
      // The first bonus word ever introduces the bonus-word button, in the wording of the mode.
      if (G::RewardCoinEachMainWordFoundVersion3.IsModeB()) {
        // Each wording has its own stored flag, so after a change of mode the other popup can
        // still appear once.
        if (!IntroBonusWordPopup::IsShowed()) {
          IntroBonusWordPopup::SetShowed(true);
          ShowPopupNamed(IntroBonusWordPopup::kPopupId);
        }
      } else if (!IntroDictionaryWordPopup::IsShowed()) {
        IntroDictionaryWordPopup::SetShowed(true);
        ShowPopupNamed(IntroDictionaryWordPopup::kPopupId);
      }
      return;
    }
    default:
      TypeFoundWord = ETypeFoundWord::Wrong;
      if (row) row->SetWrong();
      Play("word-invalid");
      return;
  }
}

// The order matters here: save the word, write its letters, find the crossing words they complete,
// pay the coins, update the board, and last test for completion.
void GameController::FoundWord(const ActiveLevel& level, const WordData& word) {
  if (!level.levelSaveData || !level.levelData) return;
  level.levelSaveData->foundWords.push_back(word.Word);
  if (IsGrid(level)) {
    // CheckForFoundWords reads the letters from this grid, so they have to be in place before it
    // is called.
    PlaceWordOnCharacterGrid(level, word);
    std::vector<const WordData*> words = CheckForFoundWords(level, word);
    // The swiped word must be the last entry, because ShowWordsOnBoard tells it from the crossing
    // words by its position.
    words.push_back(&word);
    // Has to come before the words are shown: coins are counted on cells that are still Blank, and
    // showing the words may change that state.
    RewardCoinWhenFounListWord(level, words);
    ShowWordsOnBoard(level, words);
  }
  ShowWordOnBoard(level, word);
  if (IsBoardComplete(level)) CompleteLevel(level, false);
}

void GameController::FoundExtraWord(const ActiveLevel& level, const std::string& word) {
  if (IsDailyGame || !level.levelSaveData) return;
  LevelSaveData& save = *level.levelSaveData;
  ++save.extraWords;
  // The word goes into both lists: foundWords records all finds, and foundWordsExtra lets
  // CheckIsWordExtraIsFound recognise bonus words.
  save.foundWords.push_back(word);
  save.foundWordsExtra.push_back(word);
  // Without the display the stored count is raised here, but not beyond the maximum: with a
  // maximum of 10, a count of 9 becomes 10 and then stays there.
  if (ExtraWords* display = extraWords.Get())
    display->CountExtraWord();
  else if (ExtraWords::CountExtra() < ExtraWords::maxCountExtra())
    ExtraWords::SetCountExtra(ExtraWords::CountExtra() + 1);
  if (G::RewardCoinEachMainWordFoundVersion3.IsModeA()) {
    engine::Object* origin = selectedLetters.Get() ? selectedLetters.Get()->Owner() : nullptr;
    // Five coins, each starting at the selected-letters row. If the row is missing,
    // WaitToShowEffect drops the null origins and still pays the five.
    WaitToShowEffect(std::vector<engine::Object*>(5, origin), 5);
  }
}

std::pair<int, int> GameController::GetPlaceLetterOnCharacterGrid(const ActiveLevel&, const WordData& word,
                                                                 int letterIndex) {
  // With a start at row 2, column 3, letter 4 lies at (6, 3) in a vertical word and at (2, 7) in a
  // horizontal one. The result is not checked against the grid, so callers do that themselves.
  if (word.IsVerticalOnBoard) return {word.BoardRowStartIndex + letterIndex, word.BoardColStartIndex};
  return {word.BoardRowStartIndex, word.BoardColStartIndex + letterIndex};
}

void GameController::PlaceLetterOnCharacterGrid(const ActiveLevel& level, const WordData& word, int letterIndex) {
  if (!level.levelSaveData) return;
  std::vector<std::u32string>& grid = level.levelSaveData->characterGrid;
  const std::u32string letters = LetterText::ToU32(word.Word);
  if (letterIndex < 0 || letterIndex >= int(letters.size())) return;
  const auto [r, c] = GetPlaceLetterOnCharacterGrid(level, word, letterIndex);
  // The row is tested before it is used to read that row's length, so the order of these
  // conditions must stay. Rows may differ in length.
  if (r < 0 || r >= int(grid.size()) || c < 0 || c >= int(grid[size_t(r)].size())) {
    engine::Log::Warning("[GameController] \"" + word.Word + "\" leaves the character grid");
    return;
  }
  grid[size_t(r)][size_t(c)] = letters[size_t(letterIndex)];
}

void GameController::PlaceWordOnCharacterGrid(const ActiveLevel& level, const WordData& word) {
  // Counts letters, not bytes, so that each index matches one cell even with umlauts.
  const int n = LetterText::LetterCount(word.Word);
  for (int i = 0; i < n; ++i) PlaceLetterOnCharacterGrid(level, word, i);
}

// Tests whether all cells of the word are open in the saved grid and, despite its name, also
// records the word as found. Calling it twice for the same complete word would add it twice.
bool GameController::CheckIsFoundWord(const ActiveLevel& level, const WordData& word) {
  if (!level.levelSaveData) return false;
  const std::vector<std::u32string>& grid = level.levelSaveData->characterGrid;
  const int n = LetterText::LetterCount(word.Word);
  for (int i = 0; i < n; ++i) {
    const auto [r, c] = GetPlaceLetterOnCharacterGrid(level, word, i);
    if (r < 0 || r >= int(grid.size()) || c < 0 || c >= int(grid[size_t(r)].size())) return false;
    if (grid[size_t(r)][size_t(c)] == LevelSaveData::kHiddenCell) return false;
  }
  level.levelSaveData->foundWords.push_back(word.Word);
  return true;
}

// Finds the words that the new word completes by crossing them. For each of its cells it looks at
// words of the other direction through that cell and keeps those with no hidden cell left. The
// returned pointers refer to the level's word list.
std::vector<const WordData*> GameController::CheckForFoundWords(const ActiveLevel& level, const WordData& word) {
  std::vector<const WordData*> found;
  if (!level.levelData || !level.levelSaveData) return found;
  const int n = LetterText::LetterCount(word.Word);
  for (int i = 0; i < n; ++i) {
    const auto [r, c] = GetPlaceLetterOnCharacterGrid(level, word, i);
    for (const WordData& other : level.levelData->Words()) {
      if (other.IsVerticalOnBoard == word.IsVerticalOnBoard || !other.Covers(r, c)) continue;
      // Must stay before CheckIsFoundWord, which adds the word to foundWords without looking for
      // duplicates.
      if (WordSubmission::Contains(level.levelSaveData->foundWords, other.Word)) continue;
      if (CheckIsFoundWord(level, other)) found.push_back(&other);
    }
  }
  return found;
}

// Collects the coins lying on newly opened cells and pays them together in one flight. FoundWord
// calls it for grid levels only.
void GameController::RewardCoinWhenFounListWord(const ActiveLevel& level, const std::vector<const WordData*>& words) {
  if (IsDailyGame) return;
  std::vector<engine::Object*> origins;
  int count = 0;
  if (WordBoardGrid* grid = wordBoardGrid.Get())
    for (const WordData* w : words) {
      const int n = LetterText::LetterCount(w->Word);
      for (int i = 0; i < n; ++i) {
        const auto [r, c] = GetPlaceLetterOnCharacterGrid(level, *w, i);
        WordBoardCell* cell = grid->GetCellByIndex(r, c);
        if (!cell || !cell->HasCoin || cell->CurrentState != WordBoardCell::State::Blank) continue;
        // Clearing the mark makes a shared cell pay once: when a crossing word and the swiped word
        // meet on a coin, the first in the list takes it and the second finds none.
        cell->HasCoin = false;
        ++count;
        origins.push_back(cell->CoinOrigin());
      }
    }
  int reward = count;
  if (count > 0) {
    SetCountPointForWeeklyRanking(CountPointForWeeklyRanking() + count);
    SetCountPointMainAndBonusWordInGame(CountPointMainAndBonusWordInGame() + count);
    if (SelectedLetters* row = selectedLetters.Get()) row->ShowEffectCountPointWord(true, count);
  }
  if (G::RewardCoinEachMainWordFound.IsModeB()) {
    engine::Object* rowObject = selectedLetters.Get() ? selectedLetters.Get()->Owner() : nullptr;
    for (int i = 0; i < 5; ++i) origins.push_back(rowObject);
    // In this mode the reward is fixed and replaces the count: a word with two coin cells passes
    // seven origins but pays five coins.
    reward = 5;
  }
  if (reward > 0) WaitToShowEffect(std::move(origins), reward);
}

// The coins are credited at once and the flight only shows it afterwards, so leaving during the
// animation does not undo the payment in the balance.
void GameController::WaitToShowEffect(std::vector<engine::Object*> origins, int reward) {
  // Read before the payment because the counter runs from the old to the new balance: 100 coins
  // and a reward of 5 animate from 100 to 105.
  const int before = Coins();
  GiveCoins(reward, false);
  // The flight starts half a second later, and a cell or row may be destroyed by then; weak
  // references let RewardSequence leave those out.
  std::vector<engine::Weak<engine::Object>> weak;
  for (engine::Object* o : origins)
    if (o) weak.push_back(o->WeakSelf());
  StartCoroutine(RewardSequence(std::move(weak), before, Coins()));
}

engine::Task GameController::RewardSequence(std::vector<engine::Weak<engine::Object>> origins, int from, int to) {
  co_await engine::WaitSeconds(0.5f);
  std::vector<engine::Object*> alive;
  for (const auto& o : origins)
    if (engine::Object* p = o.Get()) alive.push_back(p);
  // Comes before the animation so that during the tutorial the hidden top bar is back when the
  // coins set off. Outside the tutorial the call does nothing.
  ShowCoinCounterForFlight();
  if (CoinController* coins = CoinController::Instance()) coins->AnimateCoins(from, to, alive);
}

void GameController::ShowWordOnBoard(const ActiveLevel& level, const WordData& word) {
  WordBoard* board = IsGrid(level) ? static_cast<WordBoard*>(wordBoardGrid.Get()) : wordBoardList.Get();
  if (board) board->ShowWord(word);
}

void GameController::ShowWordsOnBoard(const ActiveLevel& level, const std::vector<const WordData*>& words) {
  // The last entry is looked up inside the loop, so an empty list is allowed and merely resets the
  // flag.
  for (const WordData* w : words) {
    // Only the swiped word's cells are marked by its flying tiles; the others turn found now.
    showingCrossingWords_ = w != words.back();
    ShowWordOnBoard(level, *w);
  }
  showingCrossingWords_ = false;
}

// Compares by word text, so bonus words stored in foundWords do no harm, and two equal words on a
// board count as found together. A level with an empty word list counts as complete.
bool GameController::IsBoardComplete(const ActiveLevel& level) {
  if (!level.levelData || !level.levelSaveData) return false;
  for (const WordData& w : level.levelData->Words())
    if (!WordSubmission::Contains(level.levelSaveData->foundWords, w.Word)) return false;
  return true;
}

}  // namespace Quillo
