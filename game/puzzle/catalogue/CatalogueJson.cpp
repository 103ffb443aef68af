/*
 * Writes catalogue records as ordered JSON and copies single fields out of parsed JSON with type
 * checks. Each Read finds its key, checks the type and only then touches the output, so a false
 * result leaves the caller's default in place. The writers nest: a pack list writes its packs, and
 * a pack writes its categories. The order of assignments in a writer is the key order in the text,
 * so moving a line changes the output. No state is kept between calls.
 */
#include "game/puzzle/catalogue/CatalogueJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Quillo::CatalogueJson {

using nlohmann::json;
using nlohmann::ordered_json;

// {"Houses", 3} gives "Houses[3]", a negative index gives just "Houses", and a null list gives
// "catalogue".
std::string Where::Text() const {
  std::string s = list ? list : "catalogue";
  if (index >= 0) {
    s += '[';
    s += std::to_string(index);
    s += ']';
  }
  return s;
}

namespace {
// The pointer refers into obj and is valid only while obj lives unchanged. Null values come back
// as nullptr, so callers skip them without logging.
const json* Find(const json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

void WrongType(const Where& where, const char* key, const char* expected) {
  engine::Log::Error("[Catalogue] " + where.Text() + ": \"" + key + "\" is not " + expected);
}

// Accepts floats without a fraction: 12.0 passes, 12.5 does not. The 2.1e9 bound sits just under
// the largest 32-bit int, 2147483647, so converting an accepted float cannot overflow.
bool IsWhole(const json& v) {
  if (v.is_number_integer() || v.is_number_unsigned()) return true;
  if (!v.is_number_float()) return false;
  double d = v.get<double>();
  return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2.1e9;
}
}  // namespace

bool Read(const json& obj, const char* key, std::string& out, const Where& where) {
  const json* v = Find(obj, key);
  if (!v) return false;
  if (!v->is_string()) {
    WrongType(where, key, "a string");
    return false;
  }
  out = v->get_ref<const std::string&>();
  return true;
}

bool Read(const json& obj, const char* key, int& out, const Where& where) {
  const json* v = Find(obj, key);
  if (!v) return false;
  if (!IsWhole(*v)) {
    WrongType(where, key, "a whole number");
    return false;
  }
  out = v->is_number_float() ? int(v->get<double>()) : v->get<int>();
  return true;
}

bool Read(const json& obj, const char* key, bool& out, const Where& where) {
  const json* v = Find(obj, key);
  if (!v) return false;
  if (!v->is_boolean()) {
    WrongType(where, key, "true or false");
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool Read(const json& obj, const char* key, std::vector<std::string>& out, const Where& where) {
  const json* v = Find(obj, key);
  if (!v) return false;
  if (!v->is_array()) {
    WrongType(where, key, "a list");
    return false;
  }
  // Cleared only after the type check, so a wrong type keeps the old list, while an empty array
  // empties it.
  out.clear();
  out.reserve(v->size());
  for (const json& e : *v) {
    if (e.is_string()) out.push_back(e.get_ref<const std::string&>());
    else if (e.is_null()) out.emplace_back();
    else {
      // A wrong entry still takes a place, so later ones keep their index: ["a", 7, "b"] becomes
      // "a", "", "b" with one logged error.
      WrongType(where, key, "a list of texts");
      out.emplace_back();
    }
  }
  return true;
}

bool Read(const json& obj, const char* key, std::vector<int>& out, const Where& where) {
  const json* v = Find(obj, key);
  if (!v) return false;
  if (!v->is_array()) {
    WrongType(where, key, "a list");
    return false;
  }
  out.clear();
  out.reserve(v->size());
  for (const json& e : *v) {
    if (IsWhole(e)) out.push_back(e.is_number_float() ? int(e.get<double>()) : e.get<int>());
    else WrongType(where, key, "a list of whole numbers");
  }
  return true;
}

ordered_json ToJson(const ItemDataBase& item) {
  return ordered_json{{"Level", item.Level}, {"File", item.File}, {"TextFile", item.TextFile}};
}

ordered_json ToJson(const LevelsItem& item) {
  // The cast picks the base overload; without it this function would call itself without end.
  ordered_json j = ToJson(static_cast<const ItemDataBase&>(item));
  j["backgroundIndex"] = item.backgroundIndex;
  j["Tip"] = item.Tip;
  j["Difficulty"] = item.Difficulty;
  j["Rewarding"] = item.Rewarding;
  // Written as the enumeration's number; CatalogueReader takes 0 to 2, or the name.
  j["Type"] = int(item.Type);
  j["RewardQuantity"] = item.RewardQuantity;
  return j;
}

namespace {
// Starting from array() makes an empty list come out as [] and not null.
ordered_json Names(const std::vector<std::string>& list) {
  ordered_json a = ordered_json::array();
  for (const std::string& s : list) a.push_back(s);
  return a;
}
}  // namespace

ordered_json ToJson(const CategoryInfo& c, bool built) {
  ordered_json j;
  j["displayName"] = c.displayName;
  j["furniture"] = Names(c.furniture);
  j["coinsAwarded"] = c.coinsAwarded;
  j["levelFiles"] = Names(c.levelFiles);
  j["listLevels"] = c.listLevels;
  j["listTips"] = Names(c.listTips);
  j["listDifficults"] = Names(c.listDifficults);
  j["listBackground"] = Names(c.listBackground);
  // The text form is written; the parsed LocalPosition is left out because CatalogueReader derives
  // it again from this text.
  j["localPosition"] = c.localPosition;
  j["textBefore"] = c.textBefore;
  j["textAfter"] = c.textAfter;
  if (built) j["CurrentPackName"] = c.CurrentPackName;
  return j;
}

ordered_json ToJson(const HouseBuilding& p, bool built) {
  ordered_json j;
  j["packName"] = p.packName;
  j["name"] = p.name;
  // Channels go out as whole numbers from 0 to 255.
  j["color"] = ordered_json{{"r", p.color.r}, {"g", p.color.g}, {"b", p.color.b}, {"a", p.color.a}};
  j["background"] = p.background;
  j["screenShotFullHouse"] = p.screenShotFullHouse;
  j["iconFullHouse"] = p.iconFullHouse;
  j["iconFullHouseSprite"] = p.iconFullHouseSprite;
  j["Land"] = p.Land;
  ordered_json cats = ordered_json::array();
  for (const CategoryInfo& c : p.categoryInfos) cats.push_back(ToJson(c, built));
  j["categoryInfos"] = std::move(cats);
  return j;
}

namespace {
// The element type selects the ToJson overload, so a list of plain file records gets three keys
// per entry and a list of level items gets nine.
template <class T>
ordered_json List(const std::vector<T>& items) {
  ordered_json a = ordered_json::array();
  for (const T& i : items) a.push_back(ToJson(i));
  return a;
}
}  // namespace

ordered_json ToJson(const PlexaroAssetLevel& a) {
  ordered_json j;
  j["Level_1_3000"] = List(a.Level_1_3000);
  j["Level_3001_6000"] = List(a.Level_3001_6000);
  j["Level_6001_9000"] = List(a.Level_6001_9000);
  j["Level_9001_12000"] = List(a.Level_9001_12000);
  j["Level_12001_15000"] = List(a.Level_12001_15000);
  j["Level_15001_18000"] = List(a.Level_15001_18000);
  j["Level_18001_21000"] = List(a.Level_18001_21000);
  j["Level_21001_24000"] = List(a.Level_21001_24000);
  j["Level_24001_27000"] = List(a.Level_24001_27000);
  j["Daily"] = List(a.Daily);
  j["DailyB"] = List(a.DailyB);
  j["Houses"] = List(a.Houses);
  j["house1VerB"] = ToJson(a.house1VerB);
  // CatalogueReader concatenates the ranges itself only when this list is still empty after
  // reading.
  j["allLevels"] = List(a.allLevels);
  return j;
}

ordered_json ToJson(const std::vector<HouseBuilding>& packs) {
  ordered_json a = ordered_json::array();
  // Passing true adds CurrentPackName to every category, which a house file does not carry.
  for (const HouseBuilding& p : packs) a.push_back(ToJson(p, true));
  return a;
}

}  // namespace Quillo::CatalogueJson
