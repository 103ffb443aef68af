#pragma once
// The level being played, or on the main screen only the current pack and category.
#include <memory>

namespace Quillo {

class HouseBuilding;
class CategoryInfo;
class LevelData;
struct LevelSaveData;

/// Refers to catalogue objects without owning them; the catalogue keeps them alive for the run.
struct ActiveLevel {
  HouseBuilding* packInfo = nullptr;
  CategoryInfo* categoryInfo = nullptr;
  LevelData* levelData = nullptr;  // null while only the current category is known
  std::shared_ptr<LevelSaveData> levelSaveData;  // the level's progress, shared with the progress map

  /// Position of `categoryInfo` in the pack; -1 when either is missing.
  int IndexCategory() const;
  /// Number of categories in the pack; 0 without a pack.
  int TotalCategory() const;
  /// 0-based index of the next level to play in the category: L - first level's number + 1.
  int IndexLevel(int lastCompletedLevelNumber) const;
  /// Number of levels in the category; 0 without a category.
  int TotalLevel() const;
};

}  // namespace Quillo
