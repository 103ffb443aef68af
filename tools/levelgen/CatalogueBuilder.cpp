/*
 * Turns lists of level file names into level items, groups the main levels into houses, and
 * derives pack lists from both. BuildCatalogue fills the items once and shares them between two
 * variants, which differ only in how HouseGrouping cuts the levels into houses and categories.
 * Houses refer to levels by running 1-based number, and BuildPackList resolves those numbers
 * through the concatenated item list, so the order of that list must match the numbering.
 */
#include "levelgen/CatalogueBuilder.h"

#include <algorithm>
#include <cstdio>

#include "levelgen/GermanTexts.h"
#include "levelgen/LevelPlan.h"

namespace lettrova::levelgen {

using content::CategoryEntry;
using content::FileItem;
using content::House;
using content::LevelItem;

namespace {

constexpr int kBackgrounds = 12;
constexpr int kLevelsPerBackground = 20;
constexpr int kStepsPerHouse = 8;

// Backgrounds are numbered from 1 and wrap around: index 0 gives bg_1, 11 gives bg_12 and 12 gives
// bg_1 again.
std::string Background(int index) { return "bg_" + std::to_string(index % kBackgrounds + 1); }

std::string Reward(int n) {
  if (n < 5) return "";
  if (n % 100 == 45) return "1 booster target";
  if (n % 50 == 25) return "1 booster random";
  // Must come before the test for multiples of ten, which would otherwise claim level 100 and give
  // it 25 coins.
  if (n % 100 == 0) return "50 coins";
  if (n % 10 == 0) return "25 coins";
  return "";
}

std::string Tip(int n) {
  // Tips show from level 11 on; one every 25 levels, in turn.
  if (n < 11 || n % 25 != 11) return "";
  // Integer division turns the level into a running tip number: level 11 gives 0, level 36 gives
  // 1. The modulo starts the list over when it is used up.
  const auto& tips = LevelTips();
  return tips[static_cast<size_t>(n / 25) % tips.size()];
}

LevelItem DailyItem(int position, const std::string& file, bool listB) {
  LevelItem item;
  item.level = position;
  item.file = file + ".json";
  item.textFile = file;
  // The background depends only on the position and the list. Separate salts keep the two daily
  // lists from following the same background sequence.
  item.backgroundIndex = Background(static_cast<int>(PlanHash(static_cast<uint32_t>(position), listB ? 22 : 21) % kBackgrounds));
  return item;
}

// One house: theme `index`, categories of the given sizes, levels numbered from `firstLevel`.
House MakeHouse(int index, const std::vector<int>& sizes, int firstLevel) {
  House house;
  char pack[32];
  std::snprintf(pack, sizeof pack, "house_%03d", index + 1);
  house.packName = pack;
  house.name = HouseName(index);
  house.background = Background(index);
  house.screenShotFullHouse = "full_house.png";
  house.iconFullHouse = "icon.png";
  house.land = "land.png";
  // One step is requested per category, so steps[s] below exists for every s.
  const auto steps = HouseSteps(index, static_cast<int>(sizes.size()));
  int level = firstLevel;
  for (size_t s = 0; s < sizes.size(); ++s) {
    CategoryEntry c;
    c.displayName = steps[s].displayName;
    c.furniture = {steps[s].slug + ".png", steps[s].slug + "_2.png"};
    // The award grows by two coins per level and stops at 60: 3 levels give 16, 20 levels give 50,
    // and 25 or more give 60.
    c.coinsAwarded = std::min(60, 10 + 2 * sizes[s]);
    // The counter runs on across categories, so sizes 3 and 4 starting at level 1 give levels 1 to
    // 3 and then 4 to 7.
    for (int k = 0; k < sizes[s]; ++k) c.listLevels.push_back(level++);
    c.localPosition = "0,0,0";
    c.textBefore = steps[s].textBefore;
    c.textAfter = steps[s].textAfter;
    house.categoryInfos.push_back(std::move(c));
  }
  return house;
}

std::vector<LevelItem> Concatenate(const content::LevelItemAsset& asset) {
  std::vector<LevelItem> all;
  // Keeps the range order, so main level n ends up at index n - 1.
  for (const auto& list : asset.ranges) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Houses of one grouping, written as files named "<prefix>NNN".
std::vector<House> MakeHouses(bool variantB, int levels) {
  std::vector<House> houses;
  int first = 1;
  const auto grouping = HouseGrouping(variantB, levels);
  for (size_t h = 0; h < grouping.size(); ++h) {
    houses.push_back(MakeHouse(static_cast<int>(h), grouping[h], first));
    // The next house starts right after the last level of this one, which leaves no gap or overlap
    // in the numbering.
    for (int size : grouping[h]) first += size;
  }
  return houses;
}

// The alternative first house: the same levels, the first steps split differently.
House AlternativeFirstHouse(const House& first) {
  // Works on a copy, so the regular first house keeps its split. Category sizes 3 and 4 become 2
  // and 5: level 3 moves to the front of the second list, and both lists stay in ascending order.
  // At least two levels are required so that the first category never ends up empty.
  House alt = first;
  auto& cats = alt.categoryInfos;
  if (cats.size() >= 2 && cats[0].listLevels.size() >= 2) {
    // Move the first category's last level into the second, so step 1 is built sooner.
    cats[1].listLevels.insert(cats[1].listLevels.begin(), cats[0].listLevels.back());
    cats[0].listLevels.pop_back();
  }
  return alt;
}

}  // namespace

LevelItem MainLevelItem(int number, const std::string& file, const std::string& difficulty) {
  LevelItem item;
  // The level number restarts at 1 in each range list, while background, tip and reward below use
  // the running number.
  item.level = (number - 1) % content::kRangeListSize + 1;
  item.file = file + ".json";
  item.textFile = file;
  // Levels 1 to 20 share bg_1, level 21 starts bg_2, and level 241 is back at bg_1.
  item.backgroundIndex = Background((number - 1) / kLevelsPerBackground);
  item.tip = Tip(number);
  item.difficulty = difficulty;
  item.rewarding = Reward(number);
  // Has to follow the assignment of the reward text, which it takes as its input.
  content::ParseRewarding(item.rewarding, item.type, item.rewardQuantity);
  return item;
}

std::vector<std::vector<int>> HouseGrouping(bool variantB, int levels) {
  // Grouping A: a gentle first house, then eight steps of 20 levels a house.
  // Grouping B: the first step is built after two levels, then eight steps of 15.
  const std::vector<std::vector<int>> opening =
      variantB ? std::vector<std::vector<int>>{{2, 3, 3, 4, 5, 6, 7, 8}, {10, 10, 12, 12, 12, 14, 14, 16}}
               : std::vector<std::vector<int>>{{3, 4, 5, 6, 8, 10, 12, 12}, {12, 12, 14, 14, 16, 16, 18, 18}};
  const int step = variantB ? 15 : 20;
  std::vector<std::vector<int>> houses;
  int left = levels;
  for (size_t h = 0; left > 0; ++h) {
    std::vector<int> sizes;
    for (int s = 0; s < kStepsPerHouse && left > 0; ++s) {
      int size = h < opening.size() ? opening[h][s] : step;
      // The last category takes whatever is left. In grouping A, 100 levels fill the first house
      // with 60, and the second becomes 12, 12, 14 and 2. With no levels the result is empty.
      size = std::min(size, left);
      sizes.push_back(size);
      left -= size;
    }
    houses.push_back(std::move(sizes));
  }
  return houses;
}

std::vector<House> BuildPackList(const std::vector<House>& houses, const std::vector<LevelItem>& allLevels) {
  std::vector<House> packs;
  for (const House& source : houses) {
    House pack = source;
    pack.color = content::kPackGreen;
    for (CategoryEntry& c : pack.categoryInfos) {
      // Clearing first means the lists hold only what this loop adds, even if the source house
      // already had entries.
      c.levelFiles.clear();
      c.listTips.clear();
      c.listDifficults.clear();
      c.listBackground.clear();
      for (int n : c.listLevels) {
        // Numbers without an item add nothing to any of the four lists, so those lists stay
        // parallel to each other.
        if (n < 1 || n > content::kMaxCatalogueLevel || n > static_cast<int>(allLevels.size())) continue;
        const LevelItem& item = allLevels[n - 1];
        c.levelFiles.push_back(item.textFile);
        c.listBackground.push_back(item.backgroundIndex);
        c.listTips.push_back(item.tip);
        c.listDifficults.push_back(item.difficulty);
      }
      c.currentPackName = pack.packName;
    }
    packs.push_back(std::move(pack));
  }
  return packs;
}

BuiltCatalogue BuildCatalogue(const CatalogueLevels& levels) {
  BuiltCatalogue out;
  content::LevelItemAsset items;
  for (size_t i = 0; i < levels.mainFiles.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const size_t range = i / content::kRangeListSize;
    // Further main levels are dropped once every range list is full.
    if (range >= items.ranges.size()) break;
    items.ranges[range].push_back(MainLevelItem(number, levels.mainFiles[i], levels.mainDifficulties[i]));
  }
  for (size_t i = 0; i < levels.dailyFiles.size(); ++i) items.daily.push_back(DailyItem(static_cast<int>(i) + 1, levels.dailyFiles[i], false));
  for (size_t i = 0; i < levels.dailyBFiles.size(); ++i) items.dailyB.push_back(DailyItem(static_cast<int>(i) + 1, levels.dailyBFiles[i], true));
  const std::vector<LevelItem> all = Concatenate(items);
  const int count = static_cast<int>(std::min<size_t>(all.size(), content::kMaxCatalogueLevel));

  // Fills one variant: its asset, its house files and its packs. The files of both variants
  // collect in the same houseFiles list, and the prefix keeps their names apart, as in house_a_001
  // and house_b_001.
  auto variant = [&](bool variantB, const char* prefix, content::LevelItemAsset& asset, std::vector<House>& packs) {
    asset = items;  // the same levels in both variants; only the grouping differs
    const std::vector<House> houses = MakeHouses(variantB, count);
    for (size_t h = 0; h < houses.size(); ++h) {
      char name[32];
      std::snprintf(name, sizeof name, "%s%03zu", prefix, h + 1);
      asset.houses.push_back(FileItem{static_cast<int>(h) + 1, std::string(name) + ".json", name});
      out.houseFiles.emplace_back(name, houses[h]);
    }
    asset.house1VerB = asset.houses.front();
    asset.house1VerB.textFile += "_B";
    // The alternative is stored as an extra file with the suffix _B. It is not part of `houses`,
    // so the pack list below is built from the regular first house.
    out.houseFiles.emplace_back(asset.house1VerB.textFile, AlternativeFirstHouse(houses.front()));
    packs = BuildPackList(houses, all);
  };
  variant(false, "house_a_", out.catalogue.plexaroAssetA, out.catalogue.assetVerA);
  variant(true, "house_b_", out.catalogue.plexaroAssetB_1, out.catalogue.assetVerB);
  return out;
}

}  // namespace lettrova::levelgen
