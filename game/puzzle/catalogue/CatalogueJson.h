#pragma once
// JSON form of the catalogue records (keys = field names, in declaration order) for the authoring
// step, and the field readers of level files. Include only from .cpp files, which also include
// <nlohmann/json.hpp> to use the values. The catalogue itself is read by CatalogueReader.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelsItem.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"

namespace Quillo::CatalogueJson {

/// Where a record sits, for log lines; formatted only when something is wrong.
struct Where {
  const char* list;
  long index = -1;
  std::string Text() const;
};

/// Copies `obj[key]` into `out` when present and of the right JSON type; a wrong type is logged
/// and leaves `out` unchanged. Null counts as absent.
bool Read(const nlohmann::json& obj, const char* key, std::string& out, const Where& where);
bool Read(const nlohmann::json& obj, const char* key, int& out, const Where& where);
bool Read(const nlohmann::json& obj, const char* key, bool& out, const Where& where);
/// Reads a list of strings; null entries become "" (a missing name).
bool Read(const nlohmann::json& obj, const char* key, std::vector<std::string>& out, const Where& where);
/// Reads a list of whole numbers; other entries are logged and skipped.
bool Read(const nlohmann::json& obj, const char* key, std::vector<int>& out, const Where& where);

/// Record to JSON, keys in declaration order; run-time fields (level data, flags) are left out.
nlohmann::ordered_json ToJson(const ItemDataBase& item);
nlohmann::ordered_json ToJson(const LevelsItem& item);
/// A category; `built` adds `CurrentPackName`, which only built pack lists carry (house files don't).
nlohmann::ordered_json ToJson(const CategoryInfo& category, bool built);
/// A pack as a house file (`built` false) or as an entry of a built pack list.
nlohmann::ordered_json ToJson(const HouseBuilding& pack, bool built);
nlohmann::ordered_json ToJson(const PlexaroAssetLevel& asset);
/// A built pack list.
nlohmann::ordered_json ToJson(const std::vector<HouseBuilding>& packs);

}  // namespace Quillo::CatalogueJson
