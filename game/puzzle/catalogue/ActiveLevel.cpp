/*
 * Answers position and size queries about the current pack and category straight from the
 * pointers, with fixed fallbacks for null.
 */
#include "game/puzzle/catalogue/ActiveLevel.h"

#include "game/puzzle/catalogue/HouseBuilding.h"

namespace Quillo {

int ActiveLevel::IndexCategory() const {
  if (!packInfo || !categoryInfo) return -1;
  const auto& list = packInfo->categoryInfos;
  // Matches by address, so a copy of a category yields -1.
  for (size_t i = 0; i < list.size(); ++i)
    if (&list[i] == categoryInfo) return int(i);
  return -1;
}

int ActiveLevel::TotalCategory() const { return packInfo ? int(packInfo->categoryInfos.size()) : 0; }

int ActiveLevel::IndexLevel(int lastCompletedLevelNumber) const {
  if (!categoryInfo || categoryInfo->LevelDatas.empty()) return 0;
  // With levels 21 to 30, last completed 23 gives 3, level 24.
  return lastCompletedLevelNumber - categoryInfo->LevelDatas.front().GameLevelNumber + 1;
}

int ActiveLevel::TotalLevel() const { return categoryInfo ? int(categoryInfo->LevelDatas.size()) : 0; }

}  // namespace Quillo
