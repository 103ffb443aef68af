/*
 * Gives uniform access to the separate level-item lists and joins the nine ranges into
 * `allLevels`, which `ItemOfLevel` indexes by level number. After a range list changes,
 * `ConcatenateRanges` must run again before lookups see it.
 */
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"

namespace Quillo {

// The order here fixes the level numbers, since `ConcatenateRanges` appends in this order.
std::vector<std::vector<LevelsItem>*> PlexaroAssetLevel::RangeLists() {
  return {&Level_1_3000,      &Level_3001_6000,   &Level_6001_9000,
          &Level_9001_12000,  &Level_12001_15000, &Level_15001_18000,
          &Level_18001_21000, &Level_21001_24000, &Level_24001_27000};
}

std::array<PlexaroAssetLevel::NamedList, 12> PlexaroAssetLevel::LevelItemLists() {
  return {{{"Level_1_3000", &Level_1_3000},
           {"Level_3001_6000", &Level_3001_6000},
           {"Level_6001_9000", &Level_6001_9000},
           {"Level_9001_12000", &Level_9001_12000},
           {"Level_12001_15000", &Level_12001_15000},
           {"Level_15001_18000", &Level_15001_18000},
           {"Level_18001_21000", &Level_18001_21000},
           {"Level_21001_24000", &Level_21001_24000},
           {"Level_24001_27000", &Level_24001_27000},
           {"Daily", &Daily},
           {"DailyB", &DailyB},
           {"allLevels", &allLevels}}};
}

void PlexaroAssetLevel::ConcatenateRanges() {
  size_t n = 0;
  for (auto* list : RangeLists()) n += list->size();
  allLevels.clear();
  allLevels.reserve(n);
  for (auto* list : RangeLists()) allLevels.insert(allLevels.end(), list->begin(), list->end());
}

// Levels count from 1, so level 1 is index 0. Position alone decides: a range list one item short
// shifts all later levels down by one. Rebuilding `allLevels` invalidates the pointer.
const LevelsItem* PlexaroAssetLevel::ItemOfLevel(int n) const {
  if (n < 1 || size_t(n) > allLevels.size()) return nullptr;
  return &allLevels[size_t(n) - 1];
}

}  // namespace Quillo
