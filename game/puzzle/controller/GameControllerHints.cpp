// The three paid hints: a random letter, a tapped target cell and several random letters, with
// their prices, free counts and the letter reveal that can complete words and the level.
#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/puzzle/words/WordSubmission.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/UIController.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

// A level without data counts as no grid, so code that branches on this falls into its list path;
// callers check levelData first.
bool IsGrid(const ActiveLevel& level) { return level.levelData && level.levelData->LevelType() == LevelData::Type::Grid; }

void PlayHintSound() {
  if (Vesk::SoundManager* s = Vesk::SoundManager::Instance()) s->Play("hint-used");
}

// Returns the stored flags themselves, so a write through the reference lands in the save record;
// a word hinted for the first time gets its entry here. A record of 3 flags for a 5-letter word
// grows to 5, the new ones false. A record that is too long is not cut, so readers must stop at
// the letter count.
std::vector<bool>& Flags(LevelSaveData& save, const WordData& word) {
  std::vector<bool>& flags = save.hintIndicesUsed[word.Word];
  const size_t n = size_t(LetterText::LetterCount(word.Word));
  if (flags.size() < n) flags.resize(n, false);  // a damaged record grows to the word
  return flags;
}

}  // namespace

// The popup, the check and the charge must all take the price from here, otherwise the player
// could be asked one price and charged another.
int GameController::CoinCostPerHint() const { return G::PriceToHint.IsModeB() ? 250 : coinCostPerHint; }
int GameController::CoinCostPerTargetHint() const { return G::PriceToHint.IsModeB() ? 350 : coinCostPerTargetHint; }

void GameController::ShowPopupNamed(const std::string& id, const Vesk::ValueList& data) {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(id, data);
}

// Call it after a free count or PlayerSelectingHint has changed, not before, so that the refresh
// works from the new state.
void GameController::RefreshHintButtons() {
  if (UIController* ui = UIController::Instance()) {
    ui->ShowTextHint();
    ui->SetAutoHighlightButton();
    ui->UpdatePlayerSelectingHint();
  }
  if (HintButtons* buttons = hintButtons.Get()) buttons->Refresh();
}

// --- random letter ---

void GameController::PrepareShowHint() {
  // A free use, or a nonzero config mode, skips the question. ShowHint() makes its own coin check,
  // so going straight there with too few coins still ends in the not-enough popup.
  if (CountingKeyHint1() > 0 || G::UseHintImediateWhenClick.indexMode != 0)
    ShowHint();
  else
    ShowPopupNamed("poupAskHint", {Vesk::Value(CoinCostPerHint())});
}

void GameController::ShowHint() {
  // A copy, not a reference: the reveal can complete the level, and the copy keeps this level and
  // its save record in hand even if CurrentActiveLevel changes meanwhile.
  const ActiveLevel level = CurrentActiveLevel;
  if (!level.levelData || !level.levelSaveData || IsEndingLevel()) return;
  // Free uses go before coins: with 2 free uses and 0 coins the hint is shown, 1 use is left and
  // the coins are not looked at.
  if (CountingKeyHint1() > 0) {
    SetCountingKeyHint1(CountingKeyHint1() - 1);
    RefreshHintButtons();
    ShowHint(level);
    PlayHintSound();
    return;
  }
  // Having exactly the price is enough: 250 coins at a price of 250 pass and leave 0.
  if (Coins() < CoinCostPerHint()) {
    ShowPopupNamed("not_enough_coins");
    return;
  }
  SetCoins(Coins() - CoinCostPerHint());
  RefreshCoinsLabel();
  ShowHint(level);
  PlayHintSound();
}

// Shows the letter without charging; the overload above has already taken the free use or the
// coins. It picks the word whose next missing letter stands earliest, so first letters open across
// the board before second ones.
void GameController::ShowHint(const ActiveLevel& level) {
  if (!level.levelData || !level.levelSaveData) return;
  OnUserSelected();  // a displayed automatic hint goes away
  ++countTotalHint;
  GameAnalytics::LogEvent("btn_Booster_CellRandom_Use_Success");
  SetCountHintRandom(CountHintRandom() + 1);
  GameAnalytics::SetProperties("BoosterCellRandom", std::to_string(CountHintRandom()));
  const WordData* best = nullptr;
  int bestIndex = INT_MAX;
  for (const WordData& w : level.levelData->Words()) {
    const int i = GetHintIndex(level, w);
    // The strict comparison leaves ties to the earlier word: indices 2, 0, 0 and -1 choose the
    // second word at letter 0.
    if (i >= 0 && i < bestIndex) {
      best = &w;
      bestIndex = i;
    }
  }
  if (best) ShowLetterForHint(level, *best, bestIndex);
}

// Gives the first letter of the word a hint can still open, or -1 when the word is found or has
// none left. In a list level the hint flags decide; in a grid level the cells have the last say,
// since a crossing word may have opened a letter this word has no flag for.
int GameController::GetHintIndex(const ActiveLevel& level, const WordData& word) const {
  if (!level.levelSaveData) return -1;
  const LevelSaveData& save = *level.levelSaveData;
  if (WordSubmission::Contains(save.foundWords, word.Word)) return -1;
  const int n = LetterText::LetterCount(word.Word);
  const auto it = save.hintIndicesUsed.find(word.Word);
  int i = 0;
  // Skips the leading run of hinted letters: flags 1,0,1 stop at 1. The size check covers a stored
  // record shorter than the word.
  if (it != save.hintIndicesUsed.end())
    while (i < n && i < int(it->second.size()) && it->second[size_t(i)]) ++i;
  if (IsGrid(level)) {
    const std::vector<std::u32string>& grid = save.characterGrid;
    // Continues from the first unflagged letter to the first cell still hidden. With flags
    // 1,1,0,0,0 and letter 2 already open through a crossing word, the result is 3. A position
    // outside the grid is passed over like an open cell.
    while (i < n) {
      const auto [r, c] = GetPlaceLetterOnCharacterGrid(level, word, i);
      const bool inside = r >= 0 && r < int(grid.size()) && c >= 0 && c < int(grid[size_t(r)].size());
      if (inside && grid[size_t(r)][size_t(c)] == LevelSaveData::kHiddenCell) break;
      ++i;
    }
  }
  return i < n ? i : -1;
}

// The common end of all three hints: records the letter, finds the words it completes, pays and
// shows them, updates the board and finally tests the level. It takes no payment, so callers must
// charge first. An index outside the word changes nothing.
void GameController::ShowLetterForHint(const ActiveLevel& level, const WordData& word, int letterIndex) {
  if (!level.levelData || !level.levelSaveData) return;
  LevelSaveData& save = *level.levelSaveData;
  const int n = LetterText::LetterCount(word.Word);
  if (letterIndex < 0 || letterIndex >= n) return;
  TypeFoundWord = ETypeFoundWord::None;  // words shown now animate themselves
  std::vector<bool>& flags = Flags(save, word);
  flags[size_t(letterIndex)] = true;

  WordBoard* board = IsGrid(level) ? static_cast<WordBoard*>(wordBoardGrid.Get()) : wordBoardList.Get();
  if (!IsGrid(level)) {
    // Looks at the first n flags because the stored record may be longer than the word; a stray
    // false flag past the end would otherwise keep the word from completing.
    if (std::all_of(flags.begin(), flags.begin() + n, [](bool f) { return f; }) &&
        !WordSubmission::Contains(save.foundWords, word.Word)) {
      save.foundWords.push_back(word.Word);
      ShowWordOnBoard(level, word);
    }
  } else {
    // The letter must be in the grid before the checks below, which look for words that are now
    // complete.
    PlaceLetterOnCharacterGrid(level, word, letterIndex);
    // A word already in foundWords is not tested again, so a hint on it neither pays nor shows it
    // a second time.
    const bool complete =
        !WordSubmission::Contains(save.foundWords, word.Word) && CheckIsFoundWord(level, word);
    const std::vector<const WordData*> crossing = CheckForFoundWords(level, word);
    // Only words that are complete now pay their coin cells and show as found: a hinted word
    // that is still missing letters keeps its hidden cells and coins.
    std::vector<const WordData*> paid = crossing;
    if (complete) paid.push_back(&word);
    // The hinted word and the crossing ones are paid in one call, before any of them is shown.
    if (!paid.empty()) RewardCoinWhenFounListWord(level, paid);
    if (complete) ShowWordOnBoard(level, word);
    for (const WordData* w : crossing) ShowWordOnBoard(level, *w);
  }
  if (board) board->ShowLetterForHint(word, letterIndex);
  // Comes last, once found words, coins and board are up to date, because completing the level
  // ends play on it.
  if (IsBoardComplete(level)) CompleteLevel(level, false);
}

// --- target cell ---

void GameController::PrepareShowHintTarget() {
  // While a cell is being chosen the button ends the choice; it never asks to buy it again.
  if (PlayerSelectingHint || CountingKeyHintTarget() > 0 || G::UseHintImediateWhenClick.indexMode != 0)
    TogglePlayerSelectingHint();
  else
    ShowPopupNamed("poupAskHintTarget", {Vesk::Value(CoinCostPerTargetHint())});
}

// Starts or cancels the choice of a cell. Nothing is charged here: the free use or the coins go
// when a valid cell is tapped, so cancelling costs nothing.
void GameController::TogglePlayerSelectingHint() {
  if (!CurrentActiveLevel.levelData || !CurrentActiveLevel.levelSaveData) return;
  if (PlayerSelectingHint) {
    EndPlayerSelectingHint();
    return;
  }
  // Refuses only when there is neither a free use nor the full price; this is the check that
  // ShowLetterForTargetHint relies on when it charges.
  if (CountingKeyHintTarget() <= 0 && Coins() < CoinCostPerTargetHint()) {
    ShowPopupNamed("not_enough_coins");
    return;
  }
  PlayerSelectingHint = true;
  RefreshHintButtons();
}

void GameController::EndPlayerSelectingHint() {
  PlayerSelectingHint = false;
  RefreshHintButtons();
}

// In a list level `row` is the index of the word and `col` the letter in it; in a grid level they
// are board coordinates. A tap that cannot open a letter returns without a charge and leaves the
// choice running, so the player can tap again.
void GameController::OnWordGridCellClicked(int row, int col) {
  if (!PlayerSelectingHint) return;
  const ActiveLevel& level = CurrentActiveLevel;
  if (!level.levelData || !level.levelSaveData || IsEndingLevel()) return;
  const LevelSaveData& save = *level.levelSaveData;
  const std::vector<WordData>& words = level.levelData->Words();
  if (!IsGrid(level)) {
    if (row < 0 || row >= int(words.size())) return;
    const WordData& w = words[size_t(row)];
    if (col < 0 || col >= LetterText::LetterCount(w.Word) || WordSubmission::Contains(save.foundWords, w.Word)) return;
    const auto it = save.hintIndicesUsed.find(w.Word);
    // This letter was already opened by a hint, so tapping it must not cost anything.
    if (it != save.hintIndicesUsed.end() && col < int(it->second.size()) && it->second[size_t(col)]) return;
    ShowLetterForTargetHint(w, col);
    return;
  }
  const std::vector<std::u32string>& grid = save.characterGrid;
  if (row < 0 || row >= int(grid.size()) || col < 0 || col >= int(grid[size_t(row)].size())) return;
  if (grid[size_t(row)][size_t(col)] != LevelSaveData::kHiddenCell) return;
  // The first word covering the cell takes the hint. Where two words cross this is enough, since
  // ShowLetterForHint also looks for crossing words that the letter completes.
  for (const WordData& w : words) {
    if (!w.Covers(row, col)) continue;
    // Distance from the word's start along its direction: a horizontal word starting at column 2
    // and tapped at column 5 gives letter 3.
    const int index = w.IsVerticalOnBoard ? row - w.BoardRowStartIndex : col - w.BoardColStartIndex;
    ShowLetterForTargetHint(w, index);
    return;
  }
}

void GameController::ShowLetterForTargetHint(const WordData& word, int letterIndex) {
  const ActiveLevel level = CurrentActiveLevel;
  OnUserSelected();
  ++countTotalHintTarget;
  GameAnalytics::LogEvent("btn_Booster_CellTarget_Use_Success");
  SetCountHintTarget(CountHintTarget() + 1);
  GameAnalytics::SetProperties("BoosterCellTarget", std::to_string(CountHintTarget()));
  // With 1 free use and 500 coins the use drops to 0 and the coins stay at 500.
  if (CountingKeyHintTarget() <= 0)
    SetCoins(Coins() - CoinCostPerTargetHint());
  else
    SetCountingKeyHintTarget(CountingKeyHintTarget() - 1);
  RefreshCoinsLabel();
  // Ends the choice after the charge, so its button refresh follows the new free count, and before
  // the reveal, which may complete the level.
  EndPlayerSelectingHint();
  ShowLetterForHint(level, word, letterIndex);
  PlayHintSound();
}

// --- several letters ---

void GameController::ShowMultiHint() {
  // This hint has no free uses; it is paid in coins alone.
  const ActiveLevel level = CurrentActiveLevel;
  if (!level.levelData || !level.levelSaveData || IsEndingLevel()) return;
  if (Coins() < CoinCostPerMultiHint()) {
    ShowPopupNamed("not_enough_coins");
    return;
  }
  SetCoins(Coins() - CoinCostPerMultiHint());
  RefreshCoinsLabel();
  ShowMultiHint(level, numToShowForMultiHint);
  PlayHintSound();
}

void GameController::ShowMultiHint(const ActiveLevel& level, int count) {
  OnUserSelected();
  if (IsGrid(level))
    ShowMultiHintForGrid(level, count);
  else
    ShowMultiHintForList(level, count);
}

// Opens up to `count` hidden cells picked at random. The cells are gathered once, before the first
// reveal.
void GameController::ShowMultiHintForGrid(const ActiveLevel& level, int count) {
  if (!level.levelData || !level.levelSaveData) return;
  std::vector<std::pair<int, int>> hidden;
  const std::vector<std::u32string>& grid = level.levelSaveData->characterGrid;
  for (int r = 0; r < int(grid.size()); ++r)
    for (int c = 0; c < int(grid[size_t(r)].size()); ++c)
      if (grid[size_t(r)][size_t(c)] == LevelSaveData::kHiddenCell) hidden.emplace_back(r, c);
  // Ends early when the cells run out or a reveal completes the level: with `count` 5 and 3 hidden
  // cells there are at most 3 rounds.
  for (int k = 0; k < count && !hidden.empty() && !IsEndingLevel(); ++k) {
    const int pick = engine::Random::Range(0, int(hidden.size()));
    // The pair is copied out before the erase, which moves later cells down; the erase keeps a
    // cell from being drawn twice.
    const auto [r, c] = hidden[size_t(pick)];
    hidden.erase(hidden.begin() + pick);
    for (const WordData& w : level.levelData->Words()) {
      if (!w.Covers(r, c)) continue;
      ShowLetterForHint(level, w, w.IsVerticalOnBoard ? r - w.BoardRowStartIndex : c - w.BoardColStartIndex);
      break;
    }
  }
}

// Draws a word first and then one of its unopened letters, so a short word is as likely to be
// drawn as a long one.
void GameController::ShowMultiHintForList(const ActiveLevel& level, int count) {
  if (!level.levelData || !level.levelSaveData) return;
  struct Entry {
    const WordData* word;
    std::vector<int> positions;
  };
  std::vector<Entry> entries;
  const LevelSaveData& save = *level.levelSaveData;
  for (const WordData& w : level.levelData->Words()) {
    if (WordSubmission::Contains(save.foundWords, w.Word)) continue;
    const auto it = save.hintIndicesUsed.find(w.Word);
    Entry e{&w, {}};
    // A letter counts as unopened when the word has no record, when the record is too short to
    // reach it, or when its flag is false.
    for (int i = 0, n = LetterText::LetterCount(w.Word); i < n; ++i)
      if (it == save.hintIndicesUsed.end() || i >= int(it->second.size()) || !it->second[size_t(i)])
        e.positions.push_back(i);
    if (!e.positions.empty()) entries.push_back(std::move(e));
  }
  for (int k = 0; k < count && !entries.empty() && !IsEndingLevel(); ++k) {
    const int pick = engine::Random::Range(0, int(entries.size()));
    Entry& e = entries[size_t(pick)];
    const int at = engine::Random::Range(0, int(e.positions.size()));
    const int letter = e.positions[size_t(at)];
    e.positions.erase(e.positions.begin() + at);
    // Taken before the erase below, which may destroy the entry that `e` refers to; after that
    // line `e` must not be used.
    const WordData* word = e.word;
    // A word with no letters left must leave the list, or a later round could draw from an empty
    // set of positions.
    if (e.positions.empty()) entries.erase(entries.begin() + pick);
    ShowLetterForHint(level, *word, letter);
  }
}

}  // namespace Quillo
