/*
 * Turns house files and level items into finished pack lists, and rewrites or compares the
 * catalogue text that holds them. RebuildCatalogueText parses the text, BuildPackLists numbers the
 * items and then joins them to the level numbers of each category, and the results go back into
 * the JSON. Numbering has to come first, because building opens files by the TextFile that
 * numbering derives. A missing or broken file is logged and building carries on. Both comparisons
 * end in Diff, which works on JSON.
 */
#include "game/puzzle/catalogue/CatalogueAuthoring.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/puzzle/catalogue/CatalogueJson.h"
#include "game/puzzle/catalogue/CatalogueReader.h"

namespace Quillo::CatalogueAuthoring {

using nlohmann::json;

namespace {
// The number is the position within this one list, starting at 1, and replaces whatever Level and
// TextFile held before.
template <class T>
void NumberList(std::vector<T>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].Level = int(i) + 1;
    list[i].TextFile = ItemDataBase::StripJson(list[i].File);
  }
}
}  // namespace

void PrepareLevelItems(PlexaroAssetLevel& asset) {
  for (auto* list : asset.RangeLists()) {
    NumberList(*list);
    for (LevelsItem& item : *list) item.GetTypeAndQuantity();
  }
  // These lists are only numbered; rewards are worked out for the range lists alone.
  NumberList(asset.Daily);
  NumberList(asset.DailyB);
  NumberList(asset.Houses);
  if (!asset.Houses.empty()) {
    asset.house1VerB = asset.Houses.front();
    // Only TextFile gets the suffix, so a first house with TextFile "Home" gives "Home_B" while
    // File stays that of the first house.
    asset.house1VerB.TextFile = ItemDataBase::StripJson(asset.Houses.front().File) + "_B";
  }
  // Runs after the loop above so that the ranges it joins already have their numbers and rewards.
  asset.ConcatenateRanges();
  engine::Log::Info("All levels: " + std::to_string(asset.allLevels.size()));
}

namespace {
void CheckLevelFile(const LevelsItem& item, int number) {
  std::optional<std::string> text = item.TextFileAsset("Levels");
  if (!text) {
    engine::Log::Error("[Catalogue] Level " + std::to_string(number) + ": missing level file " + item.TextFile);
    return;
  }
  // The count constructor is needed here: a literal of NULs converts to an empty string, which
  // would be found in every file.
  if (text->find(std::string(4, '\0')) != std::string::npos)
    engine::Log::Error("[Catalogue] Damaged level file (NUL characters) at level " + std::to_string(number) +
                       ", file " + item.File + ": " + *text);
}
}  // namespace

// Joins each category's level numbers to the asset's level items. The options decide which file
// the first pack comes from and whether the level files are opened as well.
std::vector<HouseBuilding> BuildPackList(const PlexaroAssetLevel& asset, const BuildOptions& options) {
  std::vector<HouseBuilding> packs;
  packs.reserve(asset.Houses.size());
  for (size_t i = 0; i < asset.Houses.size(); ++i) {
    const ItemDataBase& file = (i == 0 && options.useHouse1VerB) ? asset.house1VerB : asset.Houses[i];
    std::optional<std::string> text = file.TextFileAsset("Houses");
    if (!text) {
      engine::Log::Error("[Catalogue] Missing house file: Houses/" + file.TextFile);
      // A skipped house leaves no gap: if the second of three is missing, the third becomes
      // packs[1]. Positions in the result can therefore differ from positions in Houses.
      continue;
    }
    HouseBuilding pack;
    if (!CatalogueReader::ReadHouseFile(*text, long(i), pack)) {
      engine::Log::Error("[Catalogue] House file Houses/" + file.TextFile + " is not a JSON object");
      continue;
    }
    pack.LoadData();
    for (CategoryInfo& cat : pack.categoryInfos) {
      for (int n : cat.listLevels) {
        // Numbers past the shipped range are expected in house files, so they are passed over
        // without an error.
        if (n > kShippedLevelCount) continue;
        const LevelsItem* item = asset.ItemOfLevel(n);
        if (!item) {
          engine::Log::Error("[Catalogue] House " + pack.packName + ", category " + cat.displayName +
                             ": no level item for level " + std::to_string(n));
          continue;
        }
        if (options.checkLevelFiles) CheckLevelFile(*item, n);
        // These four lists are parallel: one level adds one entry to each, and a level skipped
        // above adds to none. Keep the four lines together, or entries would pair up with the
        // wrong level.
        cat.levelFiles.push_back(item->TextFile);
        cat.listBackground.push_back(item->backgroundIndex);
        cat.listTips.push_back(item->Tip);
        cat.listDifficults.push_back(item->Difficulty);
      }
      cat.SetData(pack.packName);
    }
    packs.push_back(std::move(pack));
  }
  return packs;
}

void BuildPackLists(LoadAssetLevel& asset, const BuildOptions& options) {
  // Has to precede the preparation: when variant B is marked as sharing A's level items, the
  // reader leaves its own lists empty.
  asset.ExpandSharedLevelItems();
  PrepareLevelItems(asset.plexaroAssetA);
  PrepareLevelItems(asset.plexaroAssetB_1);
  asset.assetVerA = BuildPackList(asset.plexaroAssetA, options);
  asset.assetVerB = BuildPackList(asset.plexaroAssetB_1, options);
}

namespace {
// Walks two JSON values and reports where they first differ.
void Diff(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b, const std::string& path,
          std::vector<std::string>& out, size_t limit) {
  // Equal subtrees end here, so the walk goes down only where something differs. A line reads like
  // "packs[2].categoryInfos[0].coinsAwarded: expected 50, got 60".
  if (out.size() >= limit || a == b) return;
  if (a.is_object() && b.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end()) out.push_back(path + "." + it.key() + ": missing");
      else Diff(it.value(), *other, path + "." + it.key(), out, limit);
      if (out.size() >= limit) return;
    }
    return;
  }
  if (a.is_array() && b.is_array()) {
    // A length mismatch gets one line, and then the entries both arrays have are still compared.
    if (a.size() != b.size())
      out.push_back(path + ": " + std::to_string(a.size()) + " entries, got " + std::to_string(b.size()));
    for (size_t i = 0; i < std::min(a.size(), b.size()) && out.size() < limit; ++i)
      Diff(a[i], b[i], path + "[" + std::to_string(i) + "]", out, limit);
    return;
  }
  out.push_back(path + ": expected " + a.dump() + ", got " + b.dump());
}
}  // namespace

std::vector<std::string> ComparePackLists(const std::vector<HouseBuilding>& expected,
                                          const std::vector<HouseBuilding>& actual, size_t limit) {
  std::vector<std::string> out;
  Diff(CatalogueJson::ToJson(expected), CatalogueJson::ToJson(actual), "packs", out, limit);
  return out;
}

// The text is parsed twice: into ordered JSON, which keeps the other keys and their order, and
// into records for building. On unusable input the result keeps ok false and an empty text.
RebuildResult RebuildCatalogueText(const std::string& catalogueText, const BuildOptions& options) {
  RebuildResult result;
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(catalogueText, nullptr, false);
  LoadAssetLevel asset;
  if (doc.is_discarded() || !doc.is_object() || !asset.LoadFromText(catalogueText)) {
    engine::Log::Error("[Catalogue] The catalogue asset is not a JSON object");
    return result;
  }
  // Added after loading, so errors logged while reading the catalogue are not counted. The sink
  // refers to the local result and must be removed before this function returns.
  const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Error) ++result.errors;
  });
  BuildPackLists(asset, options);
  engine::Log::RemoveSink(sink);
  // Assigning to an existing key keeps its place in the object; a key that was absent is appended
  // at the end.
  doc["assetVerA"] = CatalogueJson::ToJson(asset.assetVerA);
  doc["assetVerB"] = CatalogueJson::ToJson(asset.assetVerB);
  // Means the rebuild ran to its end; errors may still be above zero, so callers need to look at
  // both.
  result.ok = true;
  result.text = doc.dump();
  result.packsA = asset.assetVerA.size();
  result.packsB = asset.assetVerB.size();
  return result;
}

std::vector<std::string> ComparePackListTexts(const std::string& expectedText, const std::string& actualText,
                                              size_t limit) {
  std::vector<std::string> out;
  auto a = nlohmann::ordered_json::parse(expectedText, nullptr, false);
  auto b = nlohmann::ordered_json::parse(actualText, nullptr, false);
  if (a.is_discarded() || b.is_discarded() || !a.is_object() || !b.is_object()) {
    out.push_back("not a JSON object");
    return out;
  }
  for (const char* key : {"assetVerA", "assetVerB"}) {
    auto ia = a.find(key), ib = b.find(key);
    if (ia == a.end() || ib == b.end()) {
      out.push_back(std::string(key) + ": missing");
      continue;
    }
    Diff(*ia, *ib, key, out, limit);
  }
  return out;
}

}  // namespace Quillo::CatalogueAuthoring
