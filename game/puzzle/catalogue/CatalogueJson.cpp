#include "game/puzzle/catalogue/CatalogueJson.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Quillo::CatalogueJson {

using nlohmann::json;
using nlohmann::ordered_json;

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
const json* Find(const json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

void WrongType(const Where& where, const char* key, const char* expected) {
  engine::Log::Error("[Catalogue] " + where.Text() + ": \"" + key + "\" is not " + expected);
}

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
  out.clear();
  out.reserve(v->size());
  for (const json& e : *v) {
    if (e.is_string()) out.push_back(e.get_ref<const std::string&>());
    else if (e.is_null()) out.emplace_back();
    else {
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

void FromJson(const json& j, ItemDataBase& out, const Where& where) {
  if (!j.is_object()) {
    engine::Log::Error("[Catalogue] " + where.Text() + " is not an object");
    return;
  }
  Read(j, "Level", out.Level, where);
  Read(j, "File", out.File, where);
  if (!Read(j, "TextFile", out.TextFile, where) || out.TextFile.empty())
    out.TextFile = ItemDataBase::StripJson(out.File);
}

void FromJson(const json& j, LevelsItem& out, const Where& where) {
  FromJson(j, static_cast<ItemDataBase&>(out), where);
  if (!j.is_object()) return;
  Read(j, "backgroundIndex", out.backgroundIndex, where);
  Read(j, "Tip", out.Tip, where);
  Read(j, "Difficulty", out.Difficulty, where);
  Read(j, "Rewarding", out.Rewarding, where);
  int type = int(out.Type);
  if (const json* t = Find(j, "Type"); t && t->is_string()) {
    // Accept the enumeration's name as well as its number.
    const std::string& s = t->get_ref<const std::string&>();
    if (s == "COINS") out.Type = TypeRewardLevel::COINS;
    else if (s == "BOOSTER_RANDOM") out.Type = TypeRewardLevel::BOOSTER_RANDOM;
    else if (s == "BOOSTER_TARGER") out.Type = TypeRewardLevel::BOOSTER_TARGER;
    else WrongType(where, "Type", "a reward type");
  } else if (Read(j, "Type", type, where)) {
    if (type >= 0 && type <= 2) out.Type = TypeRewardLevel(type);
    else WrongType(where, "Type", "a reward type");
  }
  Read(j, "RewardQuantity", out.RewardQuantity, where);
}

void FromJson(const json& j, CategoryInfo& out, const Where& where) {
  if (!j.is_object()) {
    engine::Log::Error("[Catalogue] " + where.Text() + " is not an object");
    return;
  }
  Read(j, "displayName", out.displayName, where);
  Read(j, "furniture", out.furniture, where);
  Read(j, "coinsAwarded", out.coinsAwarded, where);
  Read(j, "levelFiles", out.levelFiles, where);
  Read(j, "listLevels", out.listLevels, where);
  Read(j, "listTips", out.listTips, where);
  Read(j, "listDifficults", out.listDifficults, where);
  Read(j, "listBackground", out.listBackground, where);
  Read(j, "localPosition", out.localPosition, where);
  Read(j, "textBefore", out.textBefore, where);
  Read(j, "textAfter", out.textAfter, where);
  Read(j, "CurrentPackName", out.CurrentPackName, where);
  out.LocalPosition = CategoryInfo::ParseVector3(out.localPosition);
}

bool ReadColor(const json& j, engine::Color& out) {
  auto channel = [](const json& v, double scale, uint8_t& c) {
    if (!v.is_number()) return false;
    double d = v.get<double>() * scale;
    if (!std::isfinite(d)) return false;
    c = uint8_t(std::lround(std::clamp(d, 0.0, 255.0)));
    return true;
  };
  engine::Color c = engine::Color::White();
  if (j.is_object()) {
    const char* keys[4] = {"r", "g", "b", "a"};
    bool unit = true;  // every channel within 0..1: the 0-1 float form
    for (const char* k : keys) {
      auto it = j.find(k);
      if (it != j.end() && it->is_number() && it->get<double>() > 1.0) unit = false;
    }
    uint8_t* dst[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int i = 0; i < 4; ++i) {
      auto it = j.find(keys[i]);
      if (it == j.end()) continue;
      if (!channel(*it, unit ? 255.0 : 1.0, *dst[i])) return false;
    }
    out = c;
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    bool unit = true;
    for (const json& v : j)
      if (v.is_number() && v.get<double>() > 1.0) unit = false;
    uint8_t* dst[4] = {&c.r, &c.g, &c.b, &c.a};
    for (size_t i = 0; i < j.size(); ++i)
      if (!channel(j[i], unit ? 255.0 : 1.0, *dst[i])) return false;
    out = c;
    return true;
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str(), &end, 16);
    if (end != s.c_str() + s.size()) return false;
    out = engine::Color::Hex(uint32_t(v), s.size() == 8);
    return true;
  }
  return false;
}

void FromJson(const json& j, HouseBuilding& out, const Where& where) {
  if (!j.is_object()) {
    engine::Log::Error("[Catalogue] " + where.Text() + " is not an object");
    return;
  }
  Read(j, "packName", out.packName, where);
  Read(j, "name", out.name, where);
  if (const json* c = Find(j, "color"); c && !ReadColor(*c, out.color)) WrongType(where, "color", "a colour");
  Read(j, "background", out.background, where);
  Read(j, "screenShotFullHouse", out.screenShotFullHouse, where);
  Read(j, "iconFullHouse", out.iconFullHouse, where);
  Read(j, "iconFullHouseSprite", out.iconFullHouseSprite, where);
  Read(j, "Land", out.Land, where);
  if (const json* cats = Find(j, "categoryInfos")) {
    if (!cats->is_array()) {
      WrongType(where, "categoryInfos", "a list");
      return;
    }
    out.categoryInfos.clear();
    out.categoryInfos.resize(cats->size());
    for (size_t i = 0; i < cats->size(); ++i)
      FromJson((*cats)[i], out.categoryInfos[i], Where{"categoryInfos", long(i)});
  }
}

namespace {
template <class T>
void ReadList(const json& j, const char* key, std::vector<T>& out) {
  const json* v = Find(j, key);
  if (!v) return;
  if (!v->is_array()) {
    WrongType(Where{"level asset"}, key, "a list");
    return;
  }
  out.clear();
  out.resize(v->size());
  for (size_t i = 0; i < v->size(); ++i) FromJson((*v)[i], out[i], Where{key, long(i)});
}
}  // namespace

void FromJson(const json& j, PlexaroAssetLevel& out, const Where& where) {
  if (!j.is_object()) {
    engine::Log::Error("[Catalogue] " + where.Text() + " is not an object");
    return;
  }
  ReadList(j, "Level_1_3000", out.Level_1_3000);
  ReadList(j, "Level_3001_6000", out.Level_3001_6000);
  ReadList(j, "Level_6001_9000", out.Level_6001_9000);
  ReadList(j, "Level_9001_12000", out.Level_9001_12000);
  ReadList(j, "Level_12001_15000", out.Level_12001_15000);
  ReadList(j, "Level_15001_18000", out.Level_15001_18000);
  ReadList(j, "Level_18001_21000", out.Level_18001_21000);
  ReadList(j, "Level_21001_24000", out.Level_21001_24000);
  ReadList(j, "Level_24001_27000", out.Level_24001_27000);
  ReadList(j, "Daily", out.Daily);
  ReadList(j, "DailyB", out.DailyB);
  ReadList(j, "Houses", out.Houses);
  if (const json* h = Find(j, "house1VerB")) FromJson(*h, out.house1VerB, Where{"house1VerB"});
  ReadList(j, "allLevels", out.allLevels);
}

ordered_json ToJson(const ItemDataBase& item) {
  return ordered_json{{"Level", item.Level}, {"File", item.File}, {"TextFile", item.TextFile}};
}

ordered_json ToJson(const LevelsItem& item) {
  ordered_json j = ToJson(static_cast<const ItemDataBase&>(item));
  j["backgroundIndex"] = item.backgroundIndex;
  j["Tip"] = item.Tip;
  j["Difficulty"] = item.Difficulty;
  j["Rewarding"] = item.Rewarding;
  j["Type"] = int(item.Type);
  j["RewardQuantity"] = item.RewardQuantity;
  return j;
}

namespace {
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
  j["allLevels"] = List(a.allLevels);
  return j;
}

ordered_json ToJson(const std::vector<HouseBuilding>& packs) {
  ordered_json a = ordered_json::array();
  for (const HouseBuilding& p : packs) a.push_back(ToJson(p, true));
  return a;
}

}  // namespace Quillo::CatalogueJson
