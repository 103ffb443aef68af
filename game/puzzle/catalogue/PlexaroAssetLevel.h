#pragma once
// Every shipped level item in shipping order, plus the daily lists and the house files.
#include <array>
#include <vector>

#include "game/puzzle/catalogue/ItemDataBase.h"
#include "game/puzzle/catalogue/LevelsItem.h"

namespace Quillo {

class PlexaroAssetLevel {
 public:
  std::vector<LevelsItem> Level_1_3000;
  std::vector<LevelsItem> Level_3001_6000;
  std::vector<LevelsItem> Level_6001_9000;
  std::vector<LevelsItem> Level_9001_12000;
  std::vector<LevelsItem> Level_12001_15000;
  std::vector<LevelsItem> Level_15001_18000;
  std::vector<LevelsItem> Level_18001_21000;
  std::vector<LevelsItem> Level_21001_24000;
  std::vector<LevelsItem> Level_24001_27000;
  std::vector<LevelsItem> Daily;   // daily-game levels, mode A
  std::vector<LevelsItem> DailyB;  // daily-game levels, mode B
  std::vector<ItemDataBase> Houses;  // one house file per pack ("Houses/")
  ItemDataBase house1VerB;           // alternative file of the first pack
  std::vector<LevelsItem> allLevels;  // the nine range lists in order: allLevels[n-1] is level n

  virtual ~PlexaroAssetLevel() = default;

  /// The concatenated level items.
  const std::vector<LevelsItem>& AllLevels() const { return allLevels; }
  /// A level-item list with its field name.
  struct NamedList {
    const char* name;
    std::vector<LevelsItem>* items;
  };
  /// Every level-item list (the nine ranges, `Daily`, `DailyB`, `allLevels`) with its field name.
  std::array<NamedList, 12> LevelItemLists();
  /// The nine range lists in shipping order.
  std::vector<std::vector<LevelsItem>*> RangeLists();
  /// Rebuilds `allLevels` from the nine range lists.
  void ConcatenateRanges();
  /// Item of game level number `n`, or null when out of range.
  const LevelsItem* ItemOfLevel(int n) const;
};

}  // namespace Quillo
