/*
 * Sets up the one-level daily pack and the pack colour, and derives a pack's level range from the
 * listLevels of its outer categories, not from the numbers in LevelDatas.
 */
#include "game/puzzle/catalogue/HouseBuilding.h"

#include "game/puzzle/catalogue/LevelsItem.h"

namespace Quillo {

HouseBuilding::HouseBuilding(const LevelsItem& dailyItem) {
  packName = "Daily Game";
  color = kPackGreen;
  CategoryInfo category;
  category.levelFiles = {dailyItem.TextFile};
  category.listBackground = {dailyItem.backgroundIndex};
  category.listTips = {dailyItem.Tip};
  category.listDifficults = {dailyItem.Difficulty};
  category.CurrentPackName = packName;
  LevelData level;
  level.levelFileContents = dailyItem.TextFile;
  level.backgroundIndex = dailyItem.backgroundIndex;
  category.LevelDatas.push_back(std::move(level));
  categoryInfos.push_back(std::move(category));
}

void HouseBuilding::LoadData() { color = kPackGreen; }

// Only the first category is asked, so an empty listLevels there gives 0 even when later
// categories have levels.
int HouseBuilding::LevelStart() const { return categoryInfos.empty() ? 0 : categoryInfos.front().LevelStart(); }

int HouseBuilding::LevelEnd() const { return categoryInfos.empty() ? 0 : categoryInfos.back().LevelEnd(); }

}  // namespace Quillo
