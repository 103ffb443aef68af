#pragma once
// Builds the catalogue around the generated levels: level items with backgrounds, tips,
// difficulties and rewards, the houses of both groupings, and the pack lists built from them.
#include <string>
#include <utility>
#include <vector>

#include "content/Catalogue.h"

namespace lettrova::levelgen {

/// The generated level files the catalogue lists.
struct CatalogueLevels {
  std::vector<std::string> mainFiles;         // asset names, game level order
  std::vector<std::string> mainDifficulties;  // parallel to mainFiles
  std::vector<std::string> dailyFiles;        // timed daily list
  std::vector<std::string> dailyBFiles;       // item daily list
};

/// The root data asset and every house file it names (asset name → content).
struct BuiltCatalogue {
  content::LevelCatalogue catalogue;
  std::vector<std::pair<std::string, content::House>> houseFiles;
};

/// Builds both catalogue variants; the pack lists are built as the authoring step does.
BuiltCatalogue BuildCatalogue(const CatalogueLevels& levels);

/// The item of main level `number` (1-based) for the asset name `file`.
content::LevelItem MainLevelItem(int number, const std::string& file, const std::string& difficulty);

/// Category sizes per house of grouping A (`variantB` false) or B, covering `levels` levels.
std::vector<std::vector<int>> HouseGrouping(bool variantB, int levels);

/// The pack list built from houses and level items: colour set, levels' lists filled.
std::vector<content::House> BuildPackList(const std::vector<content::House>& houses,
                                          const std::vector<content::LevelItem>& allLevels);

}  // namespace lettrova::levelgen
