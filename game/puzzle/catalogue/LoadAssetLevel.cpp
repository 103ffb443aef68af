/*
 * Loads the catalogue through `CatalogueReader` and finds single levels in its pack lists. Variant
 * B may borrow variant A's level items, marked by `levelItemsBFromA`, until
 * `ExpandSharedLevelItems` copies them. A level found here carries only its file name, so the file
 * itself is parsed later by `LevelData`.
 */
#include "game/puzzle/catalogue/LoadAssetLevel.h"

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/puzzle/catalogue/CatalogueReader.h"

namespace Quillo {

bool LoadAssetLevel::Load(const std::string& path) {
  // One read into a buffer with room for the reader's padding, so the text is parsed in place.
  std::optional<std::string> text = engine::Assets::ReadText(path, CatalogueReader::kPadding);
  if (!text) {
    engine::Log::Error("[Catalogue] Missing level catalogue asset: " + path);
    *this = LoadAssetLevel{};
    return false;
  }
  return CatalogueReader::ReadAsset(*text, text->capacity(), *this);
}

bool LoadAssetLevel::LoadFromText(const std::string& text) {
  return CatalogueReader::ReadAsset(text, text.capacity(), *this);
}

void LoadAssetLevel::ExpandSharedLevelItems() {
  if (!levelItemsBFromA) return;
  const auto from = plexaroAssetA.LevelItemLists();
  const auto to = plexaroAssetB_1.LevelItemLists();
  // Both arrays come from the same base method, so index i names the same list in each.
  for (size_t i = 0; i < from.size(); ++i) *to[i].items = *from[i].items;
  // From here on `LevelItems` returns variant B's own lists, and a second call does nothing.
  levelItemsBFromA = false;
}

std::optional<LevelData> LoadAssetLevel::GetLevelDataByLevel(int level, bool useGroupLevelB) const {
  const std::vector<HouseBuilding>& packs = PackList(useGroupLevelB);
  for (size_t p = 0; p < packs.size(); ++p) {
    const auto& cats = packs[p].categoryInfos;
    for (size_t c = 0; c < cats.size(); ++c) {
      const CategoryInfo& cat = cats[c];
      for (size_t k = 0; k < cat.listLevels.size(); ++k) {
        if (cat.listLevels[k] != level) continue;
        // The category's lists run parallel by index. A missing file entry ends the search, even
        // if another category also lists the level.
        if (k >= cat.levelFiles.size()) {
          engine::Log::Error("[Catalogue] Level " + std::to_string(level) + " has no level file in category: " +
                             cat.displayName);
          return std::nullopt;
        }
        // An empty name is only logged; the level is still returned and stays without words when
        // parsed.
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
