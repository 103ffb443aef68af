/*
 * Lays out a crossword as a grid of pooled slots, puts a pooled letter cell into each slot a word
 * covers, and picks the cells that carry quest, daily or mid-week marks. Setup runs the whole
 * path: Initialize, Clear, slots, cells with letters and coins, item marks, then saved progress.
 * Crossing words share one cell through the wordBoardCells matrix, which the lookups also read.
 * The raw cell pointers kept for the marks are valid until Clear, which also cancels a pending
 * choice of a new item cell.
 */
#include "game/puzzle/board/WordBoardGrid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/ObjectPool.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/board/BoardDriverState.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace Quillo {

namespace {

using State = WordBoardCell::State;
constexpr int kPrewarm = 9;

// A hook that was not set counts as "no".
bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

// Found words are matched by their text. Without save data no word counts as found.
bool IsFound(const ActiveLevel& level, const WordData& word) {
  if (!level.levelSaveData) return false;
  const auto& found = level.levelSaveData->foundWords;
  return std::find(found.begin(), found.end(), word.Word) != found.end();
}

// The stored item cell (word and letter) of the daily game or of the mini quest.
namespace ItemKeys {
// The helpers here share one switch: `daily` selects the daily game's fields, otherwise those of
// the mini quest. This one gives the stored text, where empty means that no item cell was chosen
// yet.
std::string Stored(const LevelSaveData& save, bool daily) {
  return daily ? save.keySaveDailyWordHidden() : save.keySaveMiniQuest1();
}
void Save(LevelSaveData& save, bool daily, const std::string& word, char32_t letter) {
  const std::string l = LetterText::ToUtf8(std::u32string(1, letter));
  if (daily)
    save.SaveKeyDailyMode(word, l);
  else
    save.SaveKeyQuest1(word, l);
}
void Load(LevelSaveData& save, bool daily) {
  if (daily)
    save.LoadKeyDailyMode();
  else
    save.LoadKeyQuest1();
}
void Reset(LevelSaveData& save, bool daily) {
  if (daily)
    save.ResetKeyDailyMode();
  else
    save.ResetKeyMiniQuest();
}
std::string Word(const LevelSaveData& save, bool daily) {
  return daily ? save.WordDailyMode : save.WordMiniQuest1;
}
// Gives 0 when no letter is loaded; otherwise the first code point, in the form that KeyLetter
// uses.
char32_t Letter(const LevelSaveData& save, bool daily) {
  const std::u32string l = LetterText::ToU32(daily ? save.KeyDailyMode : save.KeyMiniQuest1);
  return l.empty() ? 0 : l[0];
}
}  // namespace ItemKeys

// Levels up to the last completed number count as done: with 12 completed, level 12 is done and
// level 13 is not. Without a controller the number is 0.
bool IsLevelCompleted(const LevelData& level) {
  const GameController* gc = GameController::Instance();
  return (gc ? gc->LastCompletedLevelNumber : 0) >= level.GameLevelNumber;
}

}  // namespace

bool WordBoardGrid::IsDailyItemGame() {
  return GameController::IsDailyGame && MyRemoteConfigGame::TestDailyGameNewMode.IsModeB();
}

// Takes the largest square that fits both ways, capped by the maximum. An area 500 wide and 516
// high with 5 rows, 6 columns and spacing 4 allows (516 - 16) / 5 = 100 by height and (500 - 20) /
// 6 = 80 by width, so the size is 80 if the maximum permits. If the gaps alone exceed the area the
// result is 0, not negative.
float WordBoardGrid::ComputeCellSize(engine::Vec2 areaSize, int rows, int cols, float maxCellSize,
                                     float spacing) {
  if (rows <= 0 || cols <= 0) return 0;
  const float byHeight = (areaSize.y - spacing * float(rows - 1)) / float(rows);
  const float byWidth = (areaSize.x - spacing * float(cols - 1)) / float(cols);
  return std::max(0.f, std::min({maxCellSize, byHeight, byWidth}));
}

void WordBoardGrid::Initialize() {
  // Setup calls this each time, so repeated calls must not build a second set of pools.
  if (initialized_) return;
  if (!wordBoardCellTemplate) {
    engine::Log::Error("[WordBoardGrid] No cell template");
    return;
  }
  // Set after the template check, so a failed attempt leaves the flag false: Setup stops there,
  // and a later call can try again.
  initialized_ = true;
  cellPlacements.clear();
  wordBoardCells.clear();
  engine::Object* board = Owner();

  // An empty, inactive object that serves as the template for slots. Slots reserve grid positions,
  // while the cells sit inside them.
  engine::Object* slot = board->CreateChild("cell_template");
  slot->SetActive(false);
  cellTemplate_ = slot;
  engine::Object* pools = Vesk::ObjectPool::CreatePoolContainer(board, "pool_container");
  poolContainer_ = pools;
  cellPlacementPool = std::make_shared<Vesk::ObjectPool>(slot, kPrewarm, pools);
  wordBoardCellPool = std::make_shared<Vesk::ObjectPool>(wordBoardCellTemplate.Get(), kPrewarm, pools);

  engine::Object* container = board->CreateChild("board_container");
  container->Transform().Place({0.5f, 0.5f}, {0, 0});
  auto* grid = container->AddComponent<engine::GridLayoutGroup>();
  grid->startCorner = engine::GridCorner::UpperLeft;
  // Fixing the columns makes the order in which slots are added decide their place: with 6
  // columns, the eighth slot is row 1, column 1. Setup supplies the column count.
  grid->constraint = engine::GridConstraint::FixedColumnCount;
  // The container takes the size its grid asks for, so it follows the level's row and column
  // counts.
  auto* fitter = container->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::FitMode::PreferredSize;
  fitter->verticalFit = engine::FitMode::PreferredSize;
  boardContainer = container;
}

// Also runs at the start of each Setup. Before the first one the matrices are empty, so the loops
// do nothing.
void WordBoardGrid::Clear() {
  // Runs first, while the cell lists still point at cells belonging to this board.
  StopBoardEffects();
  // Also cancels a waiting NewItemCellLater, which would otherwise choose a cell for the old level
  // on the new board.
  StopAllCoroutines();
  for (auto& row : wordBoardCells)
    for (WordBoardCell* cell : row)
      if (cell) {
        cell->StopAnimations();
        // A pulse may have left another scale, and StopAnimations does not restore the cell's own.
        cell->Owner()->Transform().SetLocalScale(cell->Scale);
        cell->OnCellClicked = nullptr;
        wordBoardCellPool->ReturnObjectToPool(cell->Owner());
      }
  // Slots go back after the cells, because the cells are children of the slots and have to leave
  // them first.
  for (auto& row : cellPlacements)
    for (engine::Object* slot : row) cellPlacementPool->ReturnObjectToPool(slot);
  cellPlacements.clear();
  wordBoardCells.clear();
  // These point at cells that now belong to the pool and may soon show another letter.
  CellWordQuest1 = nullptr;
  CellWordEventMidWeek.clear();
  if (engine::Text* t = textTest.Get()) t->SetText("");
}

void WordBoardGrid::Setup(const ActiveLevel& level) {
  Initialize();
  if (!initialized_) return;
  Clear();
  // Done before the level checks, so a board whose setup fails is still the current one and
  // reports no cells rather than those of an earlier board.
  BoardDriverState::SetCurrentBoard(this);
  TakePackColor(level);
  const LevelData* data = level.levelData;
  if (!data) {
    engine::Log::Error("[WordBoardGrid] Setup without a level");
    return;
  }
  const int rows = data->BoardRows(), cols = data->BoardCols();
  if (rows <= 0 || cols <= 0) {
    engine::Log::Error("[WordBoardGrid] Level " + data->Id() + " has no board size");
    return;
  }

  gridCellSize = ComputeCellSize(Owner()->Transform().Size(), rows, cols, maxCellSize, cellSpacing);
  auto* grid = boardContainer->GetComponent<engine::GridLayoutGroup>();
  grid->constraintCount = cols;
  grid->spacing = {cellSpacing, cellSpacing};
  grid->cellSize = {gridCellSize, gridCellSize};

  // Every board position gets a slot, so positions without a cell keep their space in the grid.
  cellPlacements.assign(size_t(rows), std::vector<engine::Object*>(size_t(cols), nullptr));
  // Slots are added row by row from the top left, matching the grid's start corner, so slot (r, c)
  // ends up at that place on the board.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      engine::Object* slot = cellPlacementPool->GetObject(boardContainer.Get());
      slot->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
      cellPlacements[size_t(r)][size_t(c)] = slot;
    }

  wordBoardCells.assign(size_t(rows), std::vector<WordBoardCell*>(size_t(cols), nullptr));
  const bool coinsOn = MyRemoteConfigGame::RewardCoinWhenFoundWordV2.IsModeB();
  // Replaying a finished level shows no coins, even on words that award them.
  const bool completed = IsLevelCompleted(*data);
  std::string debugText;
  for (const WordData& word : data->Words()) {
    const std::u32string letters = LetterText::ToU32(word.Word);
    // Start and end indices are both inclusive: rows 2 to 5 make four letters.
    const int count = word.IsVerticalOnBoard ? word.BoardRowEndIndex - word.BoardRowStartIndex + 1
                                             : word.BoardColEndIndex - word.BoardColStartIndex + 1;
    // Stops at the shorter of the board span and the word's length, so indices that disagree with
    // the text cannot read past its end.
    for (int i = 0; i < count && i < int(letters.size()); ++i) {
      const int r = word.BoardRowStartIndex + (word.IsVerticalOnBoard ? i : 0);
      const int c = word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : i);
      if (r < 0 || r >= rows || c < 0 || c >= cols) {
        engine::Log::Error("[WordBoardGrid] \"" + word.Word + "\" leaves the board of level " + data->Id());
        break;
      }
      // Where words cross, the first word creates the cell and later ones reuse it.
      WordBoardCell* cell = wordBoardCells[size_t(r)][size_t(c)];
      if (!cell) cell = CreateWordGridCell(r, c);
      if (!cell) continue;
      cell->HideItemMarks();
      cell->SetLetter(LetterText::ToUtf8(letters.substr(size_t(i), 1)));
      cell->SetBackgroundColor(PackColor());
      // A coin given by one word stays when a crossing word has none, and a later word with coins
      // can still add one to a shared cell.
      if (!cell->HasCoin && coinsOn) {
        cell->HasCoin = word.AwardCoins && !completed;
        cell->ShowCoin(cell->HasCoin);
      }
    }
    if (!debugDisableLocking) debugText += word.Word + "\n";
  }
  if (engine::Text* t = textTest.Get(); t && !debugDisableLocking) t->SetText(debugText);

  // The order matters. Item cells are drawn after the coins are known, because cells with coins
  // are excluded; the mid-week cell comes next, because it must avoid the item cell; saved
  // progress comes last, because showing a letter hides the marks on its cell.
  SetupItemCells(level);
  if (Ask(needsMidWeekCell)) {
    CellWordEventMidWeek.clear();
    if (WordBoardCell* cell = SetCellIsEventMidWeek(level)) cell->ShowMidWeekMark(true);
  }
  ShowFoundWords(level);
  // Placed now rather than at the frame's layout pass, so cell positions are right at once.
  engine::UiLayout::RebuildNow(boardContainer.Get());
}

WordBoardCell* WordBoardGrid::CreateWordGridCell(int row, int col) {
  engine::Object* slot = cellPlacements[size_t(row)][size_t(col)];
  // The slot becomes the cell's parent, so the cell's resting position is zero within it.
  WordBoardCell* cell = wordBoardCellPool->GetObject<WordBoardCell>(slot);
  if (!cell) {
    engine::Log::Error("[WordBoardGrid] The cell template has no WordBoardCell");
    return nullptr;
  }
  cell->Row = row;
  cell->Col = col;
  cell->HasCoin = false;
  // The callback holds the board weakly, so a click after the board is gone does nothing.
  engine::Weak<engine::Component> self = WeakSelf();
  cell->OnCellClicked = [self](int r, int c) {
    if (auto* board = static_cast<WordBoardGrid*>(self.Get())) board->OnWordBoardCellClicked.Emit(r, c);
  };
  // A pooled cell may come back from a finished level: it starts hidden again.
  cell->CurrentState = State::Blank;
  // Works because CurrentState was cleared just before; on a cell still at Hint, SetState would
  // keep that state.
  cell->SetState(State::Blank, false);
  cell->ShowCoin(false);
  cell->HideItemMarks();
  engine::RectTransform& rt = cell->Owner()->Transform();
  const engine::Vec2 size = rt.Size();
  const float side = std::max(size.x, size.y);
  // Scales by the longer side so the cell fits its slot both ways: a 120 by 100 cell in a slot of
  // 80 gets 80 / 120, about 0.67. A cell without size keeps scale 1.
  const float s = side > 0 ? gridCellSize / side : 1.f;
  rt.SetLocalScale({s, s});
  // Remembered as the resting scale, which pulses multiply and resets return to.
  cell->Scale = {s, s};
  // Centres the cell in its slot and gives the letter its normal scale again, whatever animation
  // the pooled cell was last in.
  cell->StopAnimations();
  wordBoardCells[size_t(row)][size_t(col)] = cell;
  return cell;
}

// Walks the rectangle between the word's start and end. For a straight word this is a single row
// or column, so the cells come in letter order. Positions without a cell are skipped, so the list
// can be shorter than the word.
std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& word) {
  std::vector<WordBoardCell*> cells;
  for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r)
    for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c)
      if (WordBoardCell* cell = GetCellByIndex(r, c)) cells.push_back(cell);
  return cells;
}

// Gives null both outside the board and for a position that no word covers, which lets callers
// pass unchecked indices.
WordBoardCell* WordBoardGrid::GetCellByIndex(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return nullptr;
  return wordBoardCells[size_t(row)][size_t(col)];
}

// --- item cells ---

void WordBoardGrid::SetupItemCells(const ActiveLevel& level) {
  CellWordQuest1 = nullptr;
  const bool daily = IsDailyItemGame();
  // An active mini quest or the daily item game lets a cell be chosen and stored. Showing its mark
  // is decided separately further down.
  if (!(Ask(isMiniQuestActive) || daily) || !level.levelSaveData) return;
  LevelSaveData& save = *level.levelSaveData;
  // A cell is drawn just when nothing is stored yet; otherwise the stored one is loaded, so
  // reopening a level keeps its item.
  if (ItemKeys::Stored(save, daily).empty()) {
    const WordData* word = nullptr;
    std::vector<WordBoardCell*> cells = GetListCellToRandom(level, word);
    if (word && !cells.empty()) {
      WordBoardCell* cell = cells[size_t(engine::Random::Range(0, int(cells.size())))];
      // Stores the word and the letter, not the position, so the cell has to be searched for again
      // below.
      ItemKeys::Save(save, daily, word->Word, cell->KeyLetter);
    }
  } else {
    ItemKeys::Load(save, daily);
  }
  if (!(Ask(isQuest1Active) || daily)) return;
  const std::string itemWord = ItemKeys::Word(save, daily);
  const char32_t itemLetter = ItemKeys::Letter(save, daily);
  for (const WordData& word : level.levelData->Words()) {
    if (word.Word != itemWord) continue;
    // The first cell with the stored letter gets the mark: for the word ANNA and the letter N that
    // is the second cell. The search ends with this word even if no letter matches.
    for (WordBoardCell* cell : GetWordGridCells(word))
      if (cell->KeyLetter == itemLetter) {
        CellWordQuest1 = cell;
        if (daily)
          cell->ShowDailyMark(true);
        else
          cell->ShowQuestMark(true);
        return;
      }
    return;
  }
}

// Draws one word that awards no coins and returns its cells without a coin. `word` stays null when
// there is no such word. It can be set while the list is empty, when crossing words have put coins
// on all its cells, so callers check both.
std::vector<WordBoardCell*> WordBoardGrid::GetListCellToRandom(const ActiveLevel& level,
                                                               const WordData*& word) {
  word = nullptr;
  if (!level.levelData) return {};
  std::vector<const WordData*> candidates;
  for (const WordData& w : level.levelData->Words())
    if (!w.AwardCoins) candidates.push_back(&w);
  if (candidates.empty()) return {};
  // The index relies on Range leaving out its upper bound.
  word = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
  std::vector<WordBoardCell*> cells = GetWordGridCells(*word);
  std::erase_if(cells, [](const WordBoardCell* c) { return c->HasCoin; });
  return cells;
}

WordBoardCell* WordBoardGrid::SetCellIsEventMidWeek(const ActiveLevel& level) {
  // Removes the quest or daily cell and cells that already carry a mid-week mark, so two marks do
  // not share a cell.
  auto free = [this](std::vector<WordBoardCell*> cells) {
    std::erase_if(cells, [this](const WordBoardCell* c) {
      return c == CellWordQuest1 || CheckCellEventMidWeekExist(c);
    });
    return cells;
  };
  const WordData* word = nullptr;
  std::vector<WordBoardCell*> cells = free(GetListCellToRandom(level, word));
  if (!word) return nullptr;
  if (cells.empty()) {
    // The drawn word is used up: try every other coin-less word once, in random order.
    std::vector<const WordData*> others;
    // Compares addresses, not text, to leave out the word already tried. This needs Words() to
    // hand out the same objects on each call.
    for (const WordData& w : level.levelData->Words())
      if (!w.AwardCoins && &w != word) others.push_back(&w);
    // Shuffled so that the first word with a free cell is a random one rather than the first in
    // level order.
    std::shuffle(others.begin(), others.end(), engine::Random::Generator());
    for (const WordData* w : others) {
      std::vector<WordBoardCell*> c = GetWordGridCells(*w);
      std::erase_if(c, [](const WordBoardCell* x) { return x->HasCoin; });
      cells = free(std::move(c));
      if (!cells.empty()) break;
    }
  }
  if (cells.empty()) {
    engine::Log::Info("[WordBoardGrid] No free cell left for the mid-week mark");
    return nullptr;
  }
  WordBoardCell* cell = cells[size_t(engine::Random::Range(0, int(cells.size())))];
  // Recorded so that a later draw on this board avoids the cell; Setup and Clear empty the list.
  CellWordEventMidWeek.push_back(cell);
  return cell;
}

bool WordBoardGrid::CheckCellEventMidWeekExist(const WordBoardCell* cell) const {
  return cell && std::find(CellWordEventMidWeek.begin(), CellWordEventMidWeek.end(), cell) !=
                     CellWordEventMidWeek.end();
}

bool WordBoardGrid::GetWordContainKeyQuest(const WordData& word) {
  if (!CellWordQuest1) return false;
  // Compares positions, so when the marked cell lies on a crossing, both words count as containing
  // it.
  for (const WordBoardCell* cell : GetWordGridCells(word))
    if (cell->Row == CellWordQuest1->Row && cell->Col == CellWordQuest1->Col) return true;
  return false;
}

std::string WordBoardGrid::GetAllWordContainKeyQuest(const ActiveLevel& level) {
  std::string joined;
  if (!level.levelData) return joined;
  // Joins the matching words with a slash and no slash at the ends: two words crossing at the
  // marked cell, TOR and ROT, give "TOR/ROT".
  for (const WordData& word : level.levelData->Words())
    if (GetWordContainKeyQuest(word)) joined += (joined.empty() ? "" : "/") + word.Word;
  return joined;
}

void WordBoardGrid::ResetQuest1InGameWhenTimeOut(const ActiveLevel& level) {
  if (CellWordQuest1) CellWordQuest1->ShowQuestMark(false);
  CellWordQuest1 = nullptr;
  // The stored choice is dropped along with the mark; otherwise the next Setup would load it
  // again.
  if (level.levelSaveData) ItemKeys::Reset(*level.levelSaveData, false);
}

void WordBoardGrid::RandomNewKeyQuest1(const ActiveLevel& level) {
  if (!Ask(isMiniQuestActive)) return;
  StartCoroutine(NewItemCellLater(level, false));
}

void WordBoardGrid::RandomNewKeyDailyEvent(const ActiveLevel& level) {
  StartCoroutine(NewItemCellLater(level, true));
}

// The level is taken by value, because a reference could end before the wait does. The data its
// pointers lead to must still outlive the delay.
engine::Task WordBoardGrid::NewItemCellLater(ActiveLevel level, bool daily) {
  co_await engine::WaitSeconds(kNewItemDelaySeconds);
  ChooseNewItemCell(level, daily);
}

// Replaces the item cell in the middle of a level, so besides coin words it rules out found words
// and letters already revealed. Returns the new cell, or null when there is none.
WordBoardCell* WordBoardGrid::ChooseNewItemCell(const ActiveLevel& level, bool daily) {
  if (!level.levelData || !level.levelSaveData) return nullptr;
  std::vector<const WordData*> candidates;
  for (const WordData& w : level.levelData->Words())
    if (!w.AwardCoins && !IsFound(level, w)) candidates.push_back(&w);
  // Returns before anything is reset, so with no word left the present item and its stored choice
  // remain.
  if (candidates.empty()) return nullptr;
  LevelSaveData& save = *level.levelSaveData;
  ItemKeys::Reset(save, daily);
  // The pointer serves both games, so both marks are hidden whichever one set it.
  if (CellWordQuest1) {
    CellWordQuest1->ShowQuestMark(false);
    CellWordQuest1->ShowDailyMark(false);
    CellWordQuest1 = nullptr;
  }
  // Each drawn word is walked once round from a random letter; a word without a free cell is
  // dropped, so the search ends after every candidate at the latest.
  while (!candidates.empty()) {
    const size_t pick = size_t(engine::Random::Range(0, int(candidates.size())));
    const WordData* word = candidates[pick];
    std::vector<WordBoardCell*> cells = GetWordGridCells(*word);
    const int n = int(cells.size());
    // The lower limit of 1 keeps the range valid for a word without cells, whose loop then does
    // not run.
    const int start = engine::Random::Range(0, std::max(n, 1));
    for (int k = 0; k < n; ++k) {
      // Wraps round the end of the word: with four cells and a start of 2, the order is 2, 3, 0,
      // 1, so each cell is looked at once.
      WordBoardCell* cell = cells[size_t((start + k) % n)];
      // Blank is required because a hinted or found letter, perhaps revealed by a crossing word,
      // can no longer be uncovered.
      if (CheckCellEventMidWeekExist(cell) || cell->HasCoin || cell->CurrentState != State::Blank) continue;
      CellWordQuest1 = cell;
      if (daily)
        cell->ShowDailyMark(true);
      else
        cell->ShowQuestMark(true);
      ItemKeys::Save(save, daily, word->Word, cell->KeyLetter);
      return cell;
    }
    candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
  }
  return nullptr;
}

void WordBoardGrid::OnCloned(const engine::CloneMap& map) {
  wordBoardCellTemplate.Remap(map);
  textTest.Remap(map);
  boardContainer.Remap(map);
  cellTemplate_.Remap(map);
  poolContainer_.Remap(map);
  // Pools and matrices belong to the original; a copy builds its own at Initialize.
  cellPlacementPool.reset();
  wordBoardCellPool.reset();
  cellPlacements.clear();
  wordBoardCells.clear();
  // These raw pointers refer to the original's cells, so the copy must not keep them.
  CellWordQuest1 = nullptr;
  CellWordEventMidWeek.clear();
  ListCorrect.clear();
  ListHintAuto.clear();
  // Lets the copy's next Setup build its own pools, as Initialize returns early while this is
  // true.
  initialized_ = false;
}

}  // namespace Quillo
