#pragma once
// The authoring step that derives the shipped pack lists from the house files and level items.
// Developers run it through tools/catalogue when content is rebuilt; the game never runs it.
#include <string>
#include <vector>

#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"

namespace Quillo::CatalogueAuthoring {

/// Highest game level number that ships; numbers above it stay out of the pack lists.
constexpr int kShippedLevelCount = 22072;

struct BuildOptions {
  bool useHouse1VerB = false;   // read the first pack from `house1VerB`'s file (both variants leave it off)
  bool checkLevelFiles = true;  // open every level file to report damaged ones (four NULs in a row)
};

/// Numbers every list's items by position, derives `TextFile` and rewards, sets `house1VerB`
/// from the first house and concatenates `allLevels` (its count is logged).
void PrepareLevelItems(PlexaroAssetLevel& asset);
/// Builds the pack list from the asset's house files and level items (`PrepareLevelItems` first).
/// A missing or broken house file is logged and its pack left out.
std::vector<HouseBuilding> BuildPackList(const PlexaroAssetLevel& asset, const BuildOptions& options = {});
/// Prepares both level-item variants and rebuilds `assetVerA` and `assetVerB` from them.
void BuildPackLists(LoadAssetLevel& asset, const BuildOptions& options = {});
/// Result of rebuilding the catalogue asset's text.
struct RebuildResult {
  bool ok = false;   // the input was a JSON object
  int errors = 0;    // error lines logged while building (missing files, bad numbers, damaged levels)
  std::string text;  // the asset with `assetVerA` and `assetVerB` replaced, every other key untouched
  size_t packsA = 0, packsB = 0;
};
/// Rebuilds both pack lists of a catalogue asset text (the whole authoring step) and writes them
/// back into it in the shipped form: compact JSON, keys in declaration order.
RebuildResult RebuildCatalogueText(const std::string& catalogueText, const BuildOptions& options = {});
/// Where the pack lists of two catalogue asset texts differ, one line each (at most `limit`);
/// empty when `assetVerA` and `assetVerB` are identical, key order included.
std::vector<std::string> ComparePackListTexts(const std::string& expectedText, const std::string& actualText,
                                              size_t limit = 20);
/// Differences between two pack lists, one line each (at most `limit`); empty when equal.
std::vector<std::string> ComparePackLists(const std::vector<HouseBuilding>& expected,
                                          const std::vector<HouseBuilding>& actual, size_t limit = 20);

}  // namespace Quillo::CatalogueAuthoring
