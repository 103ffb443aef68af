/*
 * Lays out a List level as rows of letter cells and answers lookups of those cells by word or by
 * index. Initialize builds the templates, pools and container once; Setup calls it, clears the
 * previous level, picks one cell size for the whole board, then nests pooled objects as column,
 * row, slot and cell. Two indexes filled by Setup, one keyed by word text and one in level order,
 * serve the lookups until Clear empties them and hands the objects back to the pools.
 */
#include "game/puzzle/board/WordBoardList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/framework/ObjectPool.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/board/BoardDriverState.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"

namespace Quillo {

namespace {

using State = WordBoardCell::State;

// Makes the object take its size from its content, which is why the container can be placed with
// size zero.
void FitToContent(engine::Object* obj) {
  auto* fitter = obj->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::FitMode::PreferredSize;
  fitter->verticalFit = engine::FitMode::PreferredSize;
}

}  // namespace

// The divisor is raised to at least 1 and so is the column count, so neither division can hit
// zero. The column limit wins over perColumn: 7 words with limits 2 and 5 give {4, 3}, while 12
// words give {6, 6}.
std::vector<int> WordBoardList::ColumnSizes(int words, int maxColumns, int perColumn) {
  if (words <= 0) return {};
  perColumn = std::max(perColumn, 1);
  const int columns = std::max(1, std::min(maxColumns, (words + perColumn - 1) / perColumn));
  const int base = words / columns;
  const int longer = words - base * columns;
  std::vector<int> sizes(size_t(columns), base);
  for (int i = 0; i < longer; ++i) ++sizes[size_t(i)];
  return sizes;
}

// Runs its body once. Without a cell template it leaves initialized_ false, so a later call can
// try again and Setup stops early.
void WordBoardList::Initialize() {
  if (initialized_) return;
  if (!wordBoardCellTemplate) {
    engine::Log::Error("[WordBoardList] No cell template");
    return;
  }
  initialized_ = true;
  engine::Object* board = Owner();

  engine::Object* column = board->CreateChild("column_container_template");
  auto* columnLayout = column->AddComponent<engine::VerticalLayoutGroup>();
  columnLayout->childAlignment = engine::ChildAlignment::UpperLeft;
  column->SetActive(false);
  columnTemplate_ = column;

  engine::Object* row = board->CreateChild("row_container_template");
  auto* rowLayout = row->AddComponent<engine::HorizontalLayoutGroup>();
  rowLayout->childAlignment = engine::ChildAlignment::MiddleLeft;
  row->SetActive(false);
  rowTemplate_ = row;

  engine::Object* slot = board->CreateChild("cell_template");
  slot->SetActive(false);
  cellTemplate_ = slot;

  engine::Object* pools = Vesk::ObjectPool::CreatePoolContainer(board, "pool_container");
  poolContainer_ = pools;
  columnPool = std::make_shared<Vesk::ObjectPool>(column, 2, pools);
  rowPool = std::make_shared<Vesk::ObjectPool>(row, 9, pools);
  cellPlacementPool = std::make_shared<Vesk::ObjectPool>(slot, 9, pools);
  cellPool = std::make_shared<Vesk::ObjectPool>(wordBoardCellTemplate.Get(), 9, pools);

  engine::Object* container = board->CreateChild("board_container");
  container->Transform().Place({0.5f, 0.5f}, {0, 0});
  auto* layout = container->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::ChildAlignment::UpperCenter;
  FitToContent(container);
  boardContainer = container;
}

// Cells are reset before they go back, because a pooled cell would otherwise carry a half-run
// animation, its scale or an old click handler into the next level. Objects return from the
// innermost kind outwards, and the indexes, which hold raw pointers to the cells, are emptied
// last.
void WordBoardList::Clear() {
  StopBoardEffects();
  for (const auto& cells : cellsByWord_)
    for (WordBoardCell* cell : cells) {
      cell->StopAnimations();
      cell->Owner()->Transform().SetLocalScale(cell->Scale);
      cell->OnCellClicked = nullptr;
    }
  if (initialized_) {
    cellPool->ReturnAllObjectsToPool();
    cellPlacementPool->ReturnAllObjectsToPool();
    rowPool->ReturnAllObjectsToPool();
    columnPool->ReturnAllObjectsToPool();
  }
  cellsByWord_.clear();
  wordBoardCells.clear();
}

void WordBoardList::Setup(const ActiveLevel& level) {
  Initialize();
  if (!initialized_) return;
  Clear();
  // Happens before the level check, so a level without data still leaves this board current, but
  // empty.
  BoardDriverState::SetCurrentBoard(this);
  TakePackColor(level);
  if (!level.levelData) {
    engine::Log::Error("[WordBoardList] Setup without a level");
    return;
  }
  const std::vector<WordData>& words = level.levelData->Words();
  const std::vector<int> sizes = ColumnSizes(int(words.size()), maxNumberOfColumns, preferredWordsPerColumn);

  // The largest cell that lets the widest word of every column, and the tallest column, fit.
  float lettersAcross = 0, fixedWidth = float(spaceBetweenColumns) * float(std::max<size_t>(sizes.size(), 1) - 1);
  int tallest = 0;
  for (size_t c = 0, w = 0; c < sizes.size(); ++c) {
    int widest = 0;
    for (int k = 0; k < sizes[c]; ++k, ++w) widest = std::max(widest, LetterText::LetterCount(words[w].Word));
    // Each column is as wide as its longest word, so the widest words add up across the board, and
    // their letter gaps go into fixedWidth.
    lettersAcross += float(widest);
    fixedWidth += float(spaceBetweenLetters) * float(std::max(widest - 1, 0));
    tallest = std::max(tallest, sizes[c]);
  }
  const engine::Vec2 area = Owner()->Transform().Size();
  cellSize = maxCellSize;
  // Columns with widest words of 5 and 6 letters have 11 letters across and 60 + 32 + 40 = 132 of
  // gaps; an area 1000 wide then allows (1000 - 132) / 11, about 78.9.
  if (lettersAcross > 0) cellSize = std::min(cellSize, (area.x - fixedWidth) / lettersAcross);
  if (tallest > 0)
    cellSize = std::min(cellSize, (area.y - float(spaceBetweenRows) * float(tallest - 1)) / float(tallest));
  // An area smaller than its gaps gives a negative side, which becomes 0.
  cellSize = std::max(cellSize, 0.f);

  boardContainer->GetComponent<engine::HorizontalLayoutGroup>()->spacing = float(spaceBetweenColumns);
  // The click handlers stored on the cells hold the board weakly, so a click after the board is
  // gone does nothing.
  engine::Weak<engine::Component> self = WeakSelf();
  size_t wordIndex = 0;
  // Rows and columns get their sizes here, so one layout pass places everything.
  auto span = [](int count, float side, float gap) {
    // Five cells of side 80 with gap 8 span 432; a count of zero gives 0, not a negative gap.
    return count > 0 ? side * float(count) + gap * float(count - 1) : 0.f;
  };
  for (int columnSize : sizes) {
    engine::Object* column = columnPool->GetObject(boardContainer.Get());
    column->GetComponent<engine::VerticalLayoutGroup>()->spacing = float(spaceBetweenRows);
    float columnWidth = 0;
    for (int k = 0; k < columnSize; ++k, ++wordIndex) {
      const WordData& word = words[wordIndex];
      engine::Object* row = rowPool->GetObject(column);
      row->GetComponent<engine::HorizontalLayoutGroup>()->spacing = float(spaceBetweenLetters);
      std::vector<WordBoardCell*> cells;
      const std::u32string letters = LetterText::ToU32(word.Word);
      const float rowWidth = span(int(letters.size()), cellSize, float(spaceBetweenLetters));
      row->Transform().SetSize({rowWidth, cellSize});
      columnWidth = std::max(columnWidth, rowWidth);
      for (size_t i = 0; i < letters.size(); ++i) {
        // The layout places the slot, which has the real cell size, while the cell inside keeps
        // its authored size and is only scaled.
        engine::Object* slot = cellPlacementPool->GetObject(row);
        slot->Transform().SetSize({cellSize, cellSize});
        auto* cell = cellPool->GetObject<WordBoardCell>(slot);
        if (!cell) {
          engine::Log::Error("[WordBoardList] The cell template has no WordBoardCell");
          return;
        }
        // Row is the word's index in the level, not its place on screen: with columns {4, 3}, the
        // second column starts at Row 4.
        cell->Row = int(wordIndex);
        cell->Col = int(i);
        cell->CurrentState = State::Blank;
        cell->SetState(State::Blank, false);
        cell->HideItemMarks();
        cell->SetLetter(LetterText::ToUtf8(letters.substr(i, 1)));
        cell->SetBackgroundColor(PackColor());
        cell->HasCoin = word.AwardCoins;
        cell->ShowCoin(cell->HasCoin);
        cell->OnCellClicked = [self](int r, int c) {
          if (auto* board = static_cast<WordBoardList*>(self.Get())) board->OnWordBoardCellClicked.Emit(r, c);
        };
        engine::RectTransform& rt = cell->Owner()->Transform();
        const float side = std::max(rt.Size().x, rt.Size().y);
        // A cell authored at 200 and shown at 100 gets scale 0.5; a cell without size keeps scale
        // 1.
        const float s = side > 0 ? cellSize / side : 1.f;
        rt.SetLocalScale({s, s});
        // Clear restores this scale.
        cell->Scale = {s, s};
        cell->StopAnimations();
        cells.push_back(cell);
      }
      // Copied here before the move below. If a word text occurs twice, the later row replaces the
      // earlier one in this map, while cellsByWord_ keeps both.
      wordBoardCells[word.Word] = cells;
      cellsByWord_.push_back(std::move(cells));
    }
    // Set after the rows, since the width is known only once the longest one is built.
    column->Transform().SetSize({columnWidth, span(columnSize, cellSize, float(spaceBetweenRows))});
  }
  ShowFoundWords(level);
  engine::UiLayout::RebuildNow(boardContainer.Get());
}

std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& word) {
  auto it = wordBoardCells.find(word.Word);
  return it == wordBoardCells.end() ? std::vector<WordBoardCell*>{} : it->second;
}

// The letter index is checked against that word's own length, as rows differ in length.
WordBoardCell* WordBoardList::GetCellByIndex(int wordIndex, int letterIndex) const {
  if (wordIndex < 0 || wordIndex >= int(cellsByWord_.size())) return nullptr;
  const auto& cells = cellsByWord_[size_t(wordIndex)];
  if (letterIndex < 0 || letterIndex >= int(cells.size())) return nullptr;
  return cells[size_t(letterIndex)];
}

void WordBoardList::OnCloned(const engine::CloneMap& map) {
  wordBoardCellTemplate.Remap(map);
  boardContainer.Remap(map);
  columnTemplate_.Remap(map);
  rowTemplate_.Remap(map);
  cellTemplate_.Remap(map);
  poolContainer_.Remap(map);
  // Pools and cells belong to the original; a copy builds its own at Initialize.
  cellPool.reset();
  columnPool.reset();
  rowPool.reset();
  cellPlacementPool.reset();
  wordBoardCells.clear();
  cellsByWord_.clear();
  ListCorrect.clear();
  ListHintAuto.clear();
  // Lets Initialize run again on the copy; until then Clear skips the pools, which are null.
  initialized_ = false;
}

}  // namespace Quillo
