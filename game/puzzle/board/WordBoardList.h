#pragma once
// The list board: each word of a List level is its own row of cells; the rows stand in columns
// side by side, the first columns holding one word more when the words do not divide evenly.
// Columns, rows, slots and cells come from pools.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/puzzle/board/WordBoard.h"

namespace engine {
class Object;
}

namespace Vesk {
class ObjectPool;
}

namespace Quillo {

class WordBoardList : public WordBoard {
  ENGINE_COMPONENT(WordBoardList)
 public:
  // --- authored ---
  int maxNumberOfColumns = 2;
  int preferredWordsPerColumn = 5;
  int spaceBetweenLetters = 8;
  int spaceBetweenRows = 14;
  int spaceBetweenColumns = 60;
  /// Largest cell side.
  float maxCellSize = 130;
  /// Template of one cell (an object with a WordBoardCell), kept outside the scene.
  engine::UiRef<engine::Object> wordBoardCellTemplate;

  // --- run time ---
  std::shared_ptr<Vesk::ObjectPool> cellPool;
  std::shared_ptr<Vesk::ObjectPool> columnPool;
  std::shared_ptr<Vesk::ObjectPool> rowPool;
  std::shared_ptr<Vesk::ObjectPool> cellPlacementPool;
  /// The object "board_container" that places the columns side by side.
  engine::UiRef<engine::Object> boardContainer;
  /// The side of one cell for the current level.
  float cellSize = 0;
  /// Word text → its cells in letter order.
  std::map<std::string, std::vector<WordBoardCell*>> wordBoardCells;

  /// Column sizes for `words` words: min(maxColumns, ceil(words / perColumn)) columns, the first
  /// (words mod columns) of them one word longer.
  static std::vector<int> ColumnSizes(int words, int maxColumns, int perColumn);

  void Initialize() override;
  void Setup(const ActiveLevel& level) override;
  void Clear() override;
  std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;

  /// The cell of word `wordIndex`, letter `letterIndex` (the cell's Row and Col), or null.
  WordBoardCell* GetCellByIndex(int wordIndex, int letterIndex) const;
  /// The cells of every word in level order.
  const std::vector<std::vector<WordBoardCell*>>& CellsByWord() const { return cellsByWord_; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::UiRef<engine::Object> columnTemplate_;  // "column_container_template"
  engine::UiRef<engine::Object> rowTemplate_;     // "row_container_template"
  engine::UiRef<engine::Object> cellTemplate_;    // "cell_template"
  engine::UiRef<engine::Object> poolContainer_;   // "pool_container"
  std::vector<std::vector<WordBoardCell*>> cellsByWord_;  // level order
  bool initialized_ = false;
};

}  // namespace Quillo
