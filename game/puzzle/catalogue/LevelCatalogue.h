#pragma once
// The level catalogue at run time: the chosen pack list, level numbering and the queries of the
// game controller (current category, next level, locks). Owned by the controller; main thread only.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Signal.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"

namespace Quillo {

/// The current category found by `GetOrderCategoryCurrent` with its two notification values.
struct CurrentCategory {
  ActiveLevel active;      // pack and category, no level
  int nextLevelIndex = 0;  // next − the category's first game level number
  int lastLevelIndex = 0;  // number of levels in the category − 1
};

class LevelCatalogue {
 public:
  /// Raised by `GetOrderCategoryCurrent(true, …)` with (next level index, last level index).
  static engine::Signal<int, int> OnLoadDataDone;

  /// Levels locked unless the debug switch is set (the controller's authored setting).
  bool debugDisableLocking = false;
  /// Called with true when the current category is announced; the controller sets the in-game flag.
  std::function<void(bool)> SetIsInGame;

  LevelCatalogue() = default;
  LevelCatalogue(const LevelCatalogue&) = delete;  // levels are shared by pointer; never copied
  LevelCatalogue& operator=(const LevelCatalogue&) = delete;

  /// The root data asset (both variants); `Load` fills it.
  LoadAssetLevel loadAssetLevel;
  /// Reads the root asset; false (empty catalogue, log line) when it is missing or broken.
  bool Load(const std::string& path = LoadAssetLevel::kAssetPath);

  /// Chooses the pack list: variant B when `useGroupLevelB` (mode B of the group config), else A.
  void LoadAssetHouseInfo(bool useGroupLevelB);
  /// The chosen pack list (empty before `LoadAssetHouseInfo`).
  std::vector<HouseBuilding>& PackInfos();
  const std::vector<HouseBuilding>& PackInfos() const;
  /// The level items of variant B when `increaseStepB`, else A (for allLevels and the daily lists).
  const PlexaroAssetLevel& PlexaroAsset(bool increaseStepB) const;

  /// Builds every category's `LevelDatas` and numbers them; opens no level file.
  /// Rebuilding invalidates pointers to the previous levels.
  void CreateCategoryLevelDatas();
  /// The category holding level `lastCompleted` + 1, or the last category when all are done;
  /// rewrites `IndexCategory`. With `notify`, sets the in-game flag and raises `OnLoadDataDone`.
  CurrentCategory GetOrderCategoryCurrent(bool notify, int lastCompleted);
  /// Pack, category and level of a game level number; `levelData` null when no level has it.
  ActiveLevel FindLevelByGameNumber(int gameLevelNumber);
  /// The level at these 0-based positions, or null when any is out of range.
  LevelData* GetLevelData(int packIndex, int categoryIndex, int levelIndex);
  /// Position of the level after `level`; false after the last level of the game.
  bool GetNextLevel(const LevelData& level, HouseBuilding*& pack, CategoryInfo*& category, int& levelIndex);
  /// First level whose id is `levelId`, in catalogue order (parses the files it passes); false and
  /// all outputs null when none.
  bool FindInfos(const std::string& levelId, HouseBuilding*& pack, CategoryInfo*& category, LevelData*& levelData);
  /// Game number of the last level in catalogue order whose id is in `levelIds`; 0 when none.
  int FindLastCompletedLevelNumber(const std::unordered_set<std::string>& levelIds);

  /// Locked when lastCompleted + 1 < n; never while `debugDisableLocking` is set.
  bool IsLevelLocked(const LevelData& level, int lastCompleted) const;
  /// `IsLevelLocked` of the first level; false for a category without levels.
  bool IsCategoryLocked(const CategoryInfo& category, int lastCompleted) const;
  /// `IsCategoryLocked` of the first category; false for a pack without categories.
  bool IsPackLocked(const HouseBuilding& pack, int lastCompleted) const;
  /// Locked when lastCompleted < n (the next playable level counts as locked); ignores the debug switch.
  bool IsLevelLockedIgnoreDebug(const LevelData& level, int lastCompleted) const;
  /// `IsLevelLockedIgnoreDebug` of the first level; false for a category without levels.
  bool IsCategoryLockedIgnoreDebug(const CategoryInfo& category, int lastCompleted) const;
  /// `IsCategoryLockedIgnoreDebug` of the first category; false for a pack without categories.
  bool IsPackLockedIgnoreDebug(const HouseBuilding& pack, int lastCompleted) const;
  /// Completed when lastCompleted ≥ n.
  bool IsLevelCompleted(const LevelData& level, int lastCompleted) const;
  /// The category has levels and its last one is completed.
  bool IsCategoryCompleted(const CategoryInfo& category, int lastCompleted) const;
  /// `IsCategoryCompleted` of the last category; false for a pack without categories.
  bool IsPackCompleted(const HouseBuilding& pack, int lastCompleted) const;
  /// The last pack is completed; false when there are no packs.
  bool IsLastLevelInGameCompleted(int lastCompleted) const;
  /// The level is the last level of the last category of the last pack.
  bool IsLastLevel(const LevelData& level) const;
  /// Tips are shown once more than 9 levels are completed.
  static bool IsReachLevelToShowTips(int lastCompleted) { return lastCompleted > 9; }

  /// Total number of numbered levels.
  int LevelCount() const { return levelCount_; }

 private:
  std::vector<HouseBuilding>* packInfos_ = nullptr;
  std::vector<HouseBuilding> noPacks_;  // stands in before a pack list is chosen; stays empty
  int levelCount_ = 0;
};

}  // namespace Quillo
