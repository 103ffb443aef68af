#include "game/puzzle/catalogue/LoadAssetLevel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/puzzle/catalogue/CatalogueJson.h"

namespace Quillo {

using nlohmann::json;

bool LoadAssetLevel::Load(const std::string& path) {
  std::optional<std::string> text = engine::Assets::ReadText(path);
  if (!text) {
    engine::Log::Error("[Catalogue] Missing level catalogue asset: " + path);
    *this = LoadAssetLevel{};
    return false;
  }
  return LoadFromText(*text);
}

namespace {
void ReadPackList(const json& doc, const char* key, std::vector<HouseBuilding>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) {
    engine::Log::Warning(std::string("[Catalogue] No pack list \"") + key + "\"");
    return;
  }
  if (!it->is_array()) {
    engine::Log::Error(std::string("[Catalogue] Pack list \"") + key + "\" is not a list");
    return;
  }
  out.resize(it->size());
  for (size_t i = 0; i < it->size(); ++i) CatalogueJson::FromJson((*it)[i], out[i], {key, long(i)});
}

void ReadLevelAsset(const json& doc, const char* key, PlexaroAssetLevel& out) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) {
    engine::Log::Warning(std::string("[Catalogue] No level items \"") + key + "\"");
    return;
  }
  CatalogueJson::FromJson(*it, out, {key});
  // The shipped file may leave the concatenation out to stay small.
  if (out.allLevels.empty()) out.ConcatenateRanges();
}
}  // namespace

bool LoadAssetLevel::LoadFromText(const std::string& text) {
  *this = LoadAssetLevel{};
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("[Catalogue] Level catalogue asset is not a JSON object; the catalogue is empty");
    return false;
  }
  ReadLevelAsset(doc, "plexaroAssetA", plexaroAssetA);
  ReadLevelAsset(doc, "plexaroAssetB_1", plexaroAssetB_1);
  ReadPackList(doc, "assetVerA", assetVerA);
  ReadPackList(doc, "assetVerB", assetVerB);
  return true;
}

std::optional<LevelData> LoadAssetLevel::GetLevelDataByLevel(int level, bool useGroupLevelB) const {
  const std::vector<HouseBuilding>& packs = PackList(useGroupLevelB);
  for (size_t p = 0; p < packs.size(); ++p) {
    const auto& cats = packs[p].categoryInfos;
    for (size_t c = 0; c < cats.size(); ++c) {
      const CategoryInfo& cat = cats[c];
      for (size_t k = 0; k < cat.listLevels.size(); ++k) {
        if (cat.listLevels[k] != level) continue;
        if (k >= cat.levelFiles.size()) {
          engine::Log::Error("[Catalogue] Level " + std::to_string(level) + " has no level file in category: " +
                             cat.displayName);
          return std::nullopt;
        }
        if (cat.levelFiles[k].empty()) engine::Log::Error("Null level file in category: " + cat.displayName);
        LevelData d;
        d.levelFileContents = cat.levelFiles[k];
        if (k < cat.listBackground.size()) d.backgroundIndex = cat.listBackground[k];
        if (k < cat.listTips.size()) d.Tip = cat.listTips[k];
        if (k < cat.listDifficults.size()) d.Difficulty = cat.listDifficults[k];
        d.LevelIndex = int(k);
        d.PackIndex = int(p);
        d.CategoryIndex = int(c);
        return d;
      }
    }
  }
  return std::nullopt;
}

}  // namespace Quillo
