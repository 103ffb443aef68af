/*
 * Numbers the levels of the chosen pack list and answers progress queries by comparing those
 * numbers with one value, lastCompleted. The order of calls matters: Load fills both variants,
 * LoadAssetHouseInfo picks one, and CreateCategoryLevelDatas then builds and numbers its levels.
 * Until that last step the searches by number or id find nothing. Results point into the pack
 * lists themselves, so they must not be kept across a rebuild.
 */
#include "game/puzzle/catalogue/LevelCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Quillo {

engine::Signal<int, int> LevelCatalogue::OnLoadDataDone;

bool LevelCatalogue::Load(const std::string& path) {
  // The earlier choice and count are dropped first, so after a reload, successful or not,
  // PackInfos gives the empty list until LoadAssetHouseInfo runs again.
  packInfos_ = nullptr;
  levelCount_ = 0;
  return loadAssetLevel.Load(path);
}

void LevelCatalogue::LoadAssetHouseInfo(bool useGroupLevelB) {
  packInfos_ = &loadAssetLevel.PackList(useGroupLevelB);
  // The count stays 0 until CreateCategoryLevelDatas has numbered this list, and
  // FindLevelByGameNumber rejects every number meanwhile.
  levelCount_ = 0;
}

std::vector<HouseBuilding>& LevelCatalogue::PackInfos() { return packInfos_ ? *packInfos_ : noPacks_; }

const std::vector<HouseBuilding>& LevelCatalogue::PackInfos() const { return packInfos_ ? *packInfos_ : noPacks_; }

const PlexaroAssetLevel& LevelCatalogue::PlexaroAsset(bool increaseStepB) const {
  return loadAssetLevel.LevelItems(increaseStepB);
}

// Three counters run side by side. With a first pack of categories holding 2 and 3 levels and a
// second pack holding 4, game numbers run 1 to 9, pack numbers 1 to 5 and then 1 to 4, and
// category numbers restart at 1 in each category.
void LevelCatalogue::CreateCategoryLevelDatas() {
  int gameNumber = 0;
  auto& packs = PackInfos();
  for (size_t p = 0; p < packs.size(); ++p) {
    int packNumber = 0;
    auto& cats = packs[p].categoryInfos;
    for (size_t c = 0; c < cats.size(); ++c) {
      CategoryInfo& cat = cats[c];
      const size_t n = cat.levelFiles.size();
      // Clearing before the resize makes every record a fresh one, so nothing from an earlier
      // numbering is carried over.
      cat.LevelDatas.clear();
      cat.LevelDatas.resize(n);
      for (size_t k = 0; k < n; ++k) {
        LevelData& d = cat.LevelDatas[k];
        d.levelFileContents = cat.levelFiles[k];
        // A level with a missing name is logged but still takes its number, so the position and
        // number fields stay in step.
        if (d.levelFileContents.empty()) engine::Log::Error("Null level file in category: " + cat.displayName);
        // The parallel lists may be shorter than levelFiles; a level beyond their end keeps its
        // default values.
        if (k < cat.listBackground.size()) d.backgroundIndex = cat.listBackground[k];
        if (k < cat.listTips.size()) d.Tip = cat.listTips[k];
        if (k < cat.listDifficults.size()) d.Difficulty = cat.listDifficults[k];
        d.LevelIndex = int(k);
        d.CategoryLevelNumber = int(k) + 1;
        d.PackIndex = int(p);
        d.CategoryIndex = int(c);
        d.GameLevelNumber = ++gameNumber;
        d.PackLevelNumber = ++packNumber;
      }
    }
  }
  levelCount_ = gameNumber;
}

CurrentCategory LevelCatalogue::GetOrderCategoryCurrent(bool notify, int lastCompleted) {
  // Past the last level (or from a damaged number) the search runs off the end, as after the last.
  const int next = std::clamp(lastCompleted, 0, levelCount_) + 1;
  CurrentCategory result;
  bool found = false;
  for (HouseBuilding& pack : PackInfos()) {
    for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
      CategoryInfo& cat = pack.categoryInfos[c];
      cat.IndexCategory = int(c);
      // Stored before the empty check, so when no category matches, the result names the last one
      // walked and both indexes stay 0.
      result.active.packInfo = &pack;
      result.active.categoryInfo = &cat;
      if (cat.LevelDatas.empty()) continue;
      // Numbers have no gaps, so the first category ending at or after next holds it. With
      // categories 1 to 5 and 6 to 9 and lastCompleted 6, next is 7, giving nextLevelIndex 1 and
      // lastLevelIndex 3.
      if (cat.LevelDatas.back().GameLevelNumber >= next) {
        result.nextLevelIndex = next - cat.LevelDatas.front().GameLevelNumber;
        result.lastLevelIndex = int(cat.LevelDatas.size()) - 1;
        found = true;
        break;
      }
    }
    if (found) break;
  }
  if (notify) {
    // The flag callback runs before the signal, so listeners are called after it.
    if (SetIsInGame) SetIsInGame(true);
    if (!OnLoadDataDone.Empty()) OnLoadDataDone.Emit(result.nextLevelIndex, result.lastLevelIndex);
  }
  return result;
}

ActiveLevel LevelCatalogue::FindLevelByGameNumber(int gameLevelNumber) {
  if (gameLevelNumber < 1 || gameLevelNumber > levelCount_) return {};
  for (HouseBuilding& pack : PackInfos()) {
    for (CategoryInfo& cat : pack.categoryInfos) {
      // Categories that end before the number are passed over; the first one left holds it, and
      // the distance from its first level is the index.
      if (cat.LevelDatas.empty() || cat.LevelDatas.back().GameLevelNumber < gameLevelNumber) continue;
      const int index = gameLevelNumber - cat.LevelDatas.front().GameLevelNumber;
      if (index < 0) return {};  // numbers start at 1
      return ActiveLevel{&pack, &cat, &cat.LevelDatas[size_t(index)], nullptr};
    }
  }
  return {};
}

LevelData* LevelCatalogue::GetLevelData(int packIndex, int categoryIndex, int levelIndex) {
  auto& packs = PackInfos();
  // The checks go from the outside in, since each list can be reached only through a valid index
  // into the one before.
  if (packIndex < 0 || size_t(packIndex) >= packs.size()) return nullptr;
  auto& cats = packs[size_t(packIndex)].categoryInfos;
  if (categoryIndex < 0 || size_t(categoryIndex) >= cats.size()) return nullptr;
  auto& levels = cats[size_t(categoryIndex)].LevelDatas;
  if (levelIndex < 0 || size_t(levelIndex) >= levels.size()) return nullptr;
  return &levels[size_t(levelIndex)];
}

bool LevelCatalogue::GetNextLevel(const LevelData& level, HouseBuilding*& pack, CategoryInfo*& category,
                                  int& levelIndex) {
  auto& packs = PackInfos();
  pack = nullptr;
  category = nullptr;
  levelIndex = level.CategoryLevelNumber;  // the 0-based index of the following level
  size_t p = size_t(std::max(0, level.PackIndex));
  size_t c = size_t(std::max(0, level.CategoryIndex));
  if (p >= packs.size()) return false;
  // After level 3 of a category with 3 files, levelIndex is 3, so the search moves to index 0 of
  // the next category, and past the last category to the first of the next pack.
  if (c < packs[p].categoryInfos.size() && size_t(levelIndex) >= packs[p].categoryInfos[c].levelFiles.size()) {
    levelIndex = 0;
    ++c;
  }
  if (c >= packs[p].categoryInfos.size()) {
    c = 0;
    ++p;
  }
  // On failure pack and category are null, but levelIndex has already been overwritten.
  if (p >= packs.size()) return false;
  if (c >= packs[p].categoryInfos.size()) return false;  // a pack without categories
  pack = &packs[p];
  category = &packs[p].categoryInfos[c];
  return true;
}

bool LevelCatalogue::FindInfos(const std::string& levelId, HouseBuilding*& pack, CategoryInfo*& category,
                               LevelData*& levelData) {
  for (HouseBuilding& p : PackInfos())
    for (CategoryInfo& c : p.categoryInfos)
      for (LevelData& l : c.LevelDatas)
        if (l.Id() == levelId) {
          pack = &p;
          category = &c;
          levelData = &l;
          return true;
        }
  pack = nullptr;
  category = nullptr;
  levelData = nullptr;
  return false;
}

int LevelCatalogue::FindLastCompletedLevelNumber(const std::unordered_set<std::string>& levelIds) {
  int last = 0;
  // Returning early spares asking each level for its id. Otherwise the walk runs to the end
  // because a later match must win: ids of levels 2 and 5 give 5, even if 3 and 4 are absent.
  if (levelIds.empty()) return 0;
  for (HouseBuilding& p : PackInfos())
    for (CategoryInfo& c : p.categoryInfos)
      for (LevelData& l : c.LevelDatas)
        if (levelIds.count(l.Id())) last = l.GameLevelNumber;
  return last;
}

// With lastCompleted 4, level 5 is open and level 6 is locked.
bool LevelCatalogue::IsLevelLocked(const LevelData& level, int lastCompleted) const {
  return !debugDisableLocking && lastCompleted + 1 < level.GameLevelNumber;
}

// Numbers ascend within a category, so a locked first level means the rest are locked too.
bool LevelCatalogue::IsCategoryLocked(const CategoryInfo& category, int lastCompleted) const {
  return !category.LevelDatas.empty() && IsLevelLocked(category.LevelDatas.front(), lastCompleted);
}

bool LevelCatalogue::IsPackLocked(const HouseBuilding& pack, int lastCompleted) const {
  return !pack.categoryInfos.empty() && IsCategoryLocked(pack.categoryInfos.front(), lastCompleted);
}

// The exact opposite of IsLevelCompleted: with lastCompleted 4, level 5 already counts as locked
// here.
bool LevelCatalogue::IsLevelLockedIgnoreDebug(const LevelData& level, int lastCompleted) const {
  return lastCompleted < level.GameLevelNumber;
}

bool LevelCatalogue::IsCategoryLockedIgnoreDebug(const CategoryInfo& category, int lastCompleted) const {
  return !category.LevelDatas.empty() && IsLevelLockedIgnoreDebug(category.LevelDatas.front(), lastCompleted);
}

bool LevelCatalogue::IsPackLockedIgnoreDebug(const HouseBuilding& pack, int lastCompleted) const {
  return !pack.categoryInfos.empty() && IsCategoryLockedIgnoreDebug(pack.categoryInfos.front(), lastCompleted);
}

bool LevelCatalogue::IsLevelCompleted(const LevelData& level, int lastCompleted) const {
  return lastCompleted >= level.GameLevelNumber;
}

// The last level stands for the whole category because progress is one number; a category without
// levels is neither locked nor completed.
bool LevelCatalogue::IsCategoryCompleted(const CategoryInfo& category, int lastCompleted) const {
  return !category.LevelDatas.empty() && IsLevelCompleted(category.LevelDatas.back(), lastCompleted);
}

bool LevelCatalogue::IsPackCompleted(const HouseBuilding& pack, int lastCompleted) const {
  return !pack.categoryInfos.empty() && IsCategoryCompleted(pack.categoryInfos.back(), lastCompleted);
}

bool LevelCatalogue::IsLastLevelInGameCompleted(int lastCompleted) const {
  const auto& packs = PackInfos();
  return !packs.empty() && IsPackCompleted(packs.back(), lastCompleted);
}

// Compares the positions stored by CreateCategoryLevelDatas, not the game number, so the level
// must come from the current numbering.
bool LevelCatalogue::IsLastLevel(const LevelData& level) const {
  const auto& packs = PackInfos();
  if (packs.empty() || level.PackIndex != int(packs.size()) - 1) return false;
  const auto& cats = packs.back().categoryInfos;
  if (cats.empty() || level.CategoryIndex != int(cats.size()) - 1) return false;
  return level.LevelIndex == int(cats.back().LevelDatas.size()) - 1;
}

}  // namespace Quillo
