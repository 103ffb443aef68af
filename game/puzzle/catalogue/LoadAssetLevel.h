#pragma once
// The catalogue's root data asset: both level-item variants and both pack lists.
#include <optional>
#include <string>
#include <vector>

#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel_B.h"

namespace Quillo {

class LoadAssetLevel {
 public:
  /// Asset path of the shipped root asset.
  static constexpr const char* kAssetPath = "Data/LoadAssetLevel.json";

  PlexaroAssetLevel plexaroAssetA;
  PlexaroAssetLevel_B plexaroAssetB_1;
  std::vector<HouseBuilding> assetVerA;  // pack list of variant A
  std::vector<HouseBuilding> assetVerB;  // pack list of variant B
  /// The file named variant A's level items for variant B instead of repeating them:
  /// `plexaroAssetB_1` then holds only its own house files.
  bool levelItemsBFromA = false;

  /// The asset holding a variant's level items (`allLevels`, `Daily`, `DailyB`).
  const PlexaroAssetLevel& LevelItems(bool variantB) const {
    return variantB && !levelItemsBFromA ? plexaroAssetB_1 : plexaroAssetA;
  }
  /// Gives variant B its own copy of variant A's level items when it shares them (authoring
  /// works on both variants whole).
  void ExpandSharedLevelItems();

  /// Reads the asset at `path` (relative to the asset folder); false and empty lists when it is
  /// missing or not an object, with a log line. Opens no level file.
  bool Load(const std::string& path = kAssetPath);
  /// Fills the asset from JSON text; false (and a log line) when the text is not a JSON object.
  bool LoadFromText(const std::string& text);

  /// The pack list of the chosen variant.
  std::vector<HouseBuilding>& PackList(bool useGroupLevelB) { return useGroupLevelB ? assetVerB : assetVerA; }
  const std::vector<HouseBuilding>& PackList(bool useGroupLevelB) const {
    return useGroupLevelB ? assetVerB : assetVerA;
  }

  /// A new, unnumbered level for game level number `level` found through the categories'
  /// `listLevels` of the chosen pack list, or none; its number fields stay 0.
  std::optional<LevelData> GetLevelDataByLevel(int level, bool useGroupLevelB) const;
};

}  // namespace Quillo
