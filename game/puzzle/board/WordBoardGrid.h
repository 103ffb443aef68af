#pragma once
// The crossword board: a rows x columns grid of equal square slots in which every word occupies
// a straight run of cells; crossing words share a cell. Slots and cells come from pools, so a new
// level builds its board without creating objects once the pools are warm. It also hosts the
// item cells of the mini quest, the daily game and the mid-week event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/puzzle/board/WordBoard.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Vesk {
class ObjectPool;
}

namespace Quillo {

class WordBoardGrid : public WordBoard {
  ENGINE_COMPONENT(WordBoardGrid)
 public:
  /// Seconds before a new item cell is chosen (after the old one was collected).
  static constexpr float kNewItemDelaySeconds = 0.6f;

  // --- authored ---
  float maxCellSize = 200;
  float cellSpacing = 10;
  /// Template of one cell (an object with a WordBoardCell), kept outside the scene.
  engine::UiRef<engine::Object> wordBoardCellTemplate;
  /// A debug text that lists the level's words (may be unset).
  engine::UiRef<engine::Text> textTest;
  /// When set, the debug text is left alone.
  bool debugDisableLocking = false;

  // --- run time ---
  std::shared_ptr<Vesk::ObjectPool> cellPlacementPool;
  std::shared_ptr<Vesk::ObjectPool> wordBoardCellPool;
  /// The grid layout object "board_container".
  engine::UiRef<engine::Object> boardContainer;
  /// The side of one cell for the current level.
  float gridCellSize = 0;
  /// rows x columns slot objects of the current level.
  std::vector<std::vector<engine::Object*>> cellPlacements;
  /// rows x columns cells of the current level, null where no word passes.
  std::vector<std::vector<WordBoardCell*>> wordBoardCells;
  /// The item cell of the mini quest or the daily game, or null.
  WordBoardCell* CellWordQuest1 = nullptr;
  /// The marked cells of the mid-week event.
  std::vector<WordBoardCell*> CellWordEventMidWeek;

  // --- hooks the events fill (unset: false) ---
  /// A mini quest is running.
  static inline std::function<bool()> isMiniQuestActive;
  /// The running quest is quest 1 (collect the marked cell).
  static inline std::function<bool()> isQuest1Active;
  /// The mid-week event is active, not complete, reached, and has not marked this level yet.
  static inline std::function<bool()> needsMidWeekCell;

  /// True for a daily-game level in the daily mode that collects items (mode B).
  static bool IsDailyItemGame();

  void Initialize() override;
  void Setup(const ActiveLevel& level) override;
  void Clear() override;
  std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;

  /// The cell at (row, col), or null outside the board or where no word passes.
  WordBoardCell* GetCellByIndex(int row, int col) const;
  /// The cell side for a board of `rows` x `cols` in an area of `areaSize`.
  static float ComputeCellSize(engine::Vec2 areaSize, int rows, int cols, float maxCellSize,
                               float spacing);
  /// Rows and columns of the current board.
  int Rows() const { return int(wordBoardCells.size()); }
  int Cols() const { return wordBoardCells.empty() ? 0 : int(wordBoardCells[0].size()); }

  // --- item cells ---
  /// Picks a random level word without a coin award; returns its coin-less cells (empty and
  /// `word` null when the level has no such word).
  std::vector<WordBoardCell*> GetListCellToRandom(const ActiveLevel& level, const WordData*& word);
  /// Marks one more random cell for the mid-week event (not the item cell, not yet marked); when
  /// the drawn word has none left, tries the other coin-less words once each in random order.
  /// Returns the cell, or null when no word has a free cell.
  WordBoardCell* SetCellIsEventMidWeek(const ActiveLevel& level);
  /// True when `cell` is one of the mid-week cells.
  bool CheckCellEventMidWeekExist(const WordBoardCell* cell) const;
  /// The words whose cells include the item cell, joined with "/" ("" without an item cell).
  std::string GetAllWordContainKeyQuest(const ActiveLevel& level);
  /// True when the cells of `word` include the item cell.
  bool GetWordContainKeyQuest(const WordData& word);
  /// Hides the quest mark of the item cell and clears the stored quest item.
  void ResetQuest1InGameWhenTimeOut(const ActiveLevel& level);
  /// After 0.6 s, chooses and stores a new quest item cell (only while a quest runs).
  void RandomNewKeyQuest1(const ActiveLevel& level);
  /// After 0.6 s, chooses and stores a new daily-game item cell.
  void RandomNewKeyDailyEvent(const ActiveLevel& level);
  /// The choice behind both: an unfound coin-less word's first free cell from a random letter,
  /// marked and stored; null when no word offers one. Runs at once.
  WordBoardCell* ChooseNewItemCell(const ActiveLevel& level, bool daily);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  WordBoardCell* CreateWordGridCell(int row, int col);
  void SetupItemCells(const ActiveLevel& level);
  engine::Task NewItemCellLater(ActiveLevel level, bool daily);

  engine::UiRef<engine::Object> cellTemplate_;   // "cell_template", the invisible slot
  engine::UiRef<engine::Object> poolContainer_;  // "pool_container"
  bool initialized_ = false;
};

}  // namespace Quillo
