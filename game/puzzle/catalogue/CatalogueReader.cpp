#include "game/puzzle/catalogue/CatalogueReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/puzzle/catalogue/CatalogueJson.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"

namespace Quillo::CatalogueReader {

static_assert(kPadding >= simdjson::SIMDJSON_PADDING);

namespace {

namespace od = simdjson::ondemand;
using od::json_type;
using CatalogueJson::Where;

// Marker of a level-item asset that shares every level-item list of an asset read before it.
constexpr std::string_view kLevelItemsFrom = "levelItemsFrom";

void WrongType(const Where& where, std::string_view key, const char* expected) {
  engine::Log::Error("[Catalogue] " + where.Text() + ": \"" + std::string(key) + "\" is not " + expected);
}

void NotAnObject(const Where& where) { engine::Log::Error("[Catalogue] " + where.Text() + " is not an object"); }

json_type TypeOf(od::value& v) { return v.type().value(); }

// A whole number within int range (an integer, or a float without fraction); none otherwise.
std::optional<int> Whole(od::value& v) {
  if (int64_t i = 0; v.get_int64().get(i) == simdjson::SUCCESS) return int(i);  // the common case
  if (TypeOf(v) != json_type::number) return std::nullopt;
  od::number n = v.get_number().value();
  switch (n.get_number_type()) {
    case od::number_type::signed_integer: return int(n.get_int64());
    case od::number_type::unsigned_integer: return int(n.get_uint64());
    case od::number_type::floating_point_number: {
      const double d = n.get_double();
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2.1e9) return int(d);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

// Each Read copies a present, non-null value of the right type into `out` and returns true; a
// wrong type is logged and leaves `out` unchanged.
bool Read(od::value& v, std::string_view key, std::string& out, const Where& where) {
  if (std::string_view s; v.get_string().get(s) == simdjson::SUCCESS) {  // the common case
    out.assign(s);
    return true;
  }
  const json_type t = TypeOf(v);
  if (t == json_type::null) return false;
  if (t != json_type::string) {
    WrongType(where, key, "a string");
    return false;
  }
  out.assign(v.get_string().value());
  return true;
}

bool Read(od::value& v, std::string_view key, int& out, const Where& where) {
  if (TypeOf(v) == json_type::null) return false;
  const std::optional<int> n = Whole(v);
  if (!n) {
    WrongType(where, key, "a whole number");
    return false;
  }
  out = *n;
  return true;
}

// Starts reading a list: true for an array, false (logged unless null) for anything else.
bool IsList(od::value& v, std::string_view key, const Where& where) {
  const json_type t = TypeOf(v);
  if (t == json_type::array) return true;
  if (t != json_type::null) WrongType(where, key, "a list");
  return false;
}

// A list of texts; null entries become "" (a missing name), other entries are logged and become "".
void Read(od::value& v, std::string_view key, std::vector<std::string>& out, const Where& where) {
  if (!IsList(v, key, where)) return;
  out.clear();
  for (od::value e : od::array(v.get_array().value())) {
    if (std::string_view s; e.get_string().get(s) == simdjson::SUCCESS) {
      out.emplace_back(s);
      continue;
    }
    const json_type t = TypeOf(e);
    if (t == json_type::string) out.emplace_back(e.get_string().value());
    else {
      if (t != json_type::null) WrongType(where, key, "a list of texts");
      out.emplace_back();
    }
  }
}

// A list of whole numbers; other entries are logged and skipped.
void Read(od::value& v, std::string_view key, std::vector<int>& out, const Where& where) {
  if (!IsList(v, key, where)) return;
  out.clear();
  for (od::value e : od::array(v.get_array().value())) {
    if (std::optional<int> n = Whole(e)) out.push_back(*n);
    else WrongType(where, key, "a list of whole numbers");
  }
}

// Calls `field(key, value)` for every member of an object; false (logged) when `v` is no object.
template <class F>
bool ForEachField(od::value& v, const Where& where, F&& field) {
  if (TypeOf(v) != json_type::object) {
    NotAnObject(where);
    return false;
  }
  for (auto member : od::object(v.get_object().value())) {
    const std::string_view key = member.unescaped_key().value();
    od::value value = member.value();
    field(key, value);
  }
  return true;
}

// A shipped file record: "Level", "File", "TextFile" (derived from "File" when absent or empty),
// and any further fields through `extra(key, value)`.
template <class F>
void ReadFileRecord(od::value& v, ItemDataBase& out, const Where& where, F&& extra) {
  bool hasTextFile = false;
  ForEachField(v, where, [&](std::string_view key, od::value& value) {
    if (key == "Level") Read(value, key, out.Level, where);
    else if (key == "File") Read(value, key, out.File, where);
    else if (key == "TextFile") hasTextFile = Read(value, key, out.TextFile, where);
    else extra(key, value);
  });
  if (!hasTextFile || out.TextFile.empty()) out.TextFile = ItemDataBase::StripJson(out.File);
}

void ReadItem(od::value& v, ItemDataBase& out, const Where& where) {
  ReadFileRecord(v, out, where, [](std::string_view, od::value&) {});
}

void ReadRewardType(od::value& v, TypeRewardLevel& out, const Where& where) {
  const json_type t = TypeOf(v);
  if (t == json_type::string) {
    // The enumeration's name is accepted as well as its number.
    const std::string_view s = v.get_string().value();
    if (s == "COINS") out = TypeRewardLevel::COINS;
    else if (s == "BOOSTER_RANDOM") out = TypeRewardLevel::BOOSTER_RANDOM;
    else if (s == "BOOSTER_TARGER") out = TypeRewardLevel::BOOSTER_TARGER;
    else WrongType(where, "Type", "a reward type");
    return;
  }
  int type = 0;
  if (!Read(v, "Type", type, where)) return;
  if (type >= 0 && type <= 2) out = TypeRewardLevel(type);
  else WrongType(where, "Type", "a reward type");
}

void ReadItem(od::value& v, LevelsItem& out, const Where& where) {
  ReadFileRecord(v, out, where, [&](std::string_view key, od::value& value) {
    if (key == "backgroundIndex") Read(value, key, out.backgroundIndex, where);
    else if (key == "Tip") Read(value, key, out.Tip, where);
    else if (key == "Difficulty") Read(value, key, out.Difficulty, where);
    else if (key == "Rewarding") Read(value, key, out.Rewarding, where);
    else if (key == "Type") ReadRewardType(value, out.Type, where);
    else if (key == "RewardQuantity") Read(value, key, out.RewardQuantity, where);
  });
}

void ReadCategory(od::value& v, CategoryInfo& out, const Where& where) {
  ForEachField(v, where, [&](std::string_view key, od::value& value) {
    if (key == "displayName") Read(value, key, out.displayName, where);
    else if (key == "furniture") Read(value, key, out.furniture, where);
    else if (key == "coinsAwarded") Read(value, key, out.coinsAwarded, where);
    else if (key == "levelFiles") {
      Read(value, key, out.levelFiles, where);
      // The lists parallel to it come next: one allocation each instead of growing.
      for (auto* list : {&out.listTips, &out.listDifficults, &out.listBackground}) list->reserve(out.levelFiles.size());
      out.listLevels.reserve(out.levelFiles.size());
    }
    else if (key == "listLevels") Read(value, key, out.listLevels, where);
    else if (key == "listTips") Read(value, key, out.listTips, where);
    else if (key == "listDifficults") Read(value, key, out.listDifficults, where);
    else if (key == "listBackground") Read(value, key, out.listBackground, where);
    else if (key == "localPosition") Read(value, key, out.localPosition, where);
    else if (key == "textBefore") Read(value, key, out.textBefore, where);
    else if (key == "textAfter") Read(value, key, out.textAfter, where);
    else if (key == "CurrentPackName") Read(value, key, out.CurrentPackName, where);
  });
  out.LocalPosition = CategoryInfo::ParseVector3(out.localPosition);
}

// One channel in 0–255, or in 0–1 when every channel of the colour is (`unit`).
uint8_t Channel(double d, bool unit) { return uint8_t(std::lround(std::clamp(d * (unit ? 255.0 : 1.0), 0.0, 255.0))); }

// A colour written as {"r","g","b","a"}, [r,g,b(,a)] or "#RRGGBB[AA]"; false (out unchanged) else.
bool ReadColor(od::value& v, engine::Color& out) {
  std::optional<double> channels[4];
  size_t count = 0;
  bool ok = true;
  auto number = [&](od::value& e, size_t i) {
    if (TypeOf(e) != json_type::number) ok = false;
    else if (double d = e.get_double().value(); !std::isfinite(d)) ok = false;
    else if (i < 4) channels[i] = d;
  };
  const json_type t = TypeOf(v);
  if (t == json_type::object) {
    for (auto member : od::object(v.get_object().value())) {
      const std::string_view key = member.unescaped_key().value();
      od::value e = member.value();
      const size_t i = key == "r" ? 0 : key == "g" ? 1 : key == "b" ? 2 : key == "a" ? 3 : 4;
      if (i < 4) number(e, i);
    }
  } else if (t == json_type::array) {
    for (od::value e : od::array(v.get_array().value())) number(e, count++);
    if (count != 3 && count != 4) return false;
  } else if (t == json_type::string) {
    std::string s(v.get_string().value());
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return false;
    char* end = nullptr;
    const unsigned long hex = std::strtoul(s.c_str(), &end, 16);
    if (end != s.c_str() + s.size()) return false;
    out = engine::Color::Hex(uint32_t(hex), s.size() == 8);
    return true;
  } else {
    return false;
  }
  if (!ok) return false;
  const bool unit = std::none_of(std::begin(channels), std::end(channels), [](auto& c) { return c && *c > 1.0; });
  engine::Color c = engine::Color::White();
  uint8_t* dst[4] = {&c.r, &c.g, &c.b, &c.a};
  for (int i = 0; i < 4; ++i)
    if (channels[i]) *dst[i] = Channel(*channels[i], unit);
  out = c;
  return true;
}

void ReadPack(od::value& v, HouseBuilding& out, const Where& where) {
  ForEachField(v, where, [&](std::string_view key, od::value& value) {
    if (key == "packName") Read(value, key, out.packName, where);
    else if (key == "name") Read(value, key, out.name, where);
    else if (key == "color") {
      if (TypeOf(value) != json_type::null && !ReadColor(value, out.color)) WrongType(where, key, "a colour");
    } else if (key == "background") Read(value, key, out.background, where);
    else if (key == "screenShotFullHouse") Read(value, key, out.screenShotFullHouse, where);
    else if (key == "iconFullHouse") Read(value, key, out.iconFullHouse, where);
    else if (key == "iconFullHouseSprite") Read(value, key, out.iconFullHouseSprite, where);
    else if (key == "Land") Read(value, key, out.Land, where);
    else if (key == "categoryInfos") {
      if (!IsList(value, key, where)) return;
      out.categoryInfos.clear();
      for (od::value c : od::array(value.get_array().value())) {
        const long i = long(out.categoryInfos.size());
        ReadCategory(c, out.categoryInfos.emplace_back(), Where{"categoryInfos", i});
      }
    }
  });
}

// A list of records, each read by `read`; a list that is not one is logged under `where`.
template <class T, class F>
void ReadRecords(od::value& v, const char* key, const Where& where, std::vector<T>& out, F read) {
  if (!IsList(v, key, where)) return;
  out.clear();
  for (od::value e : od::array(v.get_array().value())) {
    const long i = long(out.size());
    read(e, out.emplace_back(), Where{key, i});
  }
}

void ReadLevelItems(od::value& v, const char* key, std::vector<LevelsItem>& out) {
  out.reserve(3000);
  ReadRecords(v, key, Where{"level asset"}, out,
              [](od::value& e, LevelsItem& item, const Where& w) { ReadItem(e, item, w); });
}

// `sharedName` is the asset read before this one, whose level items the marker may name; naming it
// sets `shares` and leaves this asset's level items empty.
void ReadLevelAsset(od::value& v, const char* name, PlexaroAssetLevel& out, const char* sharedName,
                    bool* shares) {
  const Where where{name};
  std::string from;
  const auto lists = out.LevelItemLists();
  ForEachField(v, where, [&](std::string_view key, od::value& value) {
    for (const PlexaroAssetLevel::NamedList& list : lists) {
      if (key != list.name) continue;
      ReadLevelItems(value, list.name, *list.items);
      return;
    }
    if (key == kLevelItemsFrom) Read(value, key, from, where);
    else if (key == "Houses")
      ReadRecords(value, "Houses", Where{"level asset"}, out.Houses,
                  [](od::value& e, ItemDataBase& item, const Where& w) { ReadItem(e, item, w); });
    else if (key == "house1VerB") {
      if (TypeOf(value) != json_type::null) ReadItem(value, out.house1VerB, Where{"house1VerB"});
    }
  });
  if (!from.empty()) {
    if (shares && from == sharedName) {
      *shares = true;  // every level-item list is the other asset's; the house files stay its own
    } else {
      engine::Log::Error("[Catalogue] " + where.Text() + ": no level items \"" + from + "\" to share");
    }
  }
  // The shipped file may leave the concatenation out to stay small.
  if (out.allLevels.empty()) out.ConcatenateRanges();
}

void ReadPackList(od::value& v, const char* key, std::vector<HouseBuilding>& out) {
  if (TypeOf(v) != json_type::array) {
    engine::Log::Error(std::string("[Catalogue] Pack list \"") + key + "\" is not a list");
    return;
  }
  for (od::value e : od::array(v.get_array().value())) {
    const long i = long(out.size());
    ReadPack(e, out.emplace_back(), Where{key, i});
  }
}

// The root object's members; each absent or null one gets a warning afterwards.
void ReadRoot(od::document& doc, LoadAssetLevel& out) {
  bool seen[4] = {};
  auto present = [&](od::value& v, int i) {
    seen[i] = TypeOf(v) != json_type::null;
    return seen[i];
  };
  for (auto member : od::object(doc.get_object().value())) {
    const std::string_view key = member.unescaped_key().value();
    od::value v = member.value();
    if (key == "plexaroAssetA") {
      if (present(v, 0)) ReadLevelAsset(v, "plexaroAssetA", out.plexaroAssetA, "", nullptr);
    } else if (key == "plexaroAssetB_1") {
      if (present(v, 1))
        ReadLevelAsset(v, "plexaroAssetB_1", out.plexaroAssetB_1, "plexaroAssetA", seen[0] ? &out.levelItemsBFromA : nullptr);
    } else if (key == "assetVerA") {
      if (present(v, 2)) ReadPackList(v, "assetVerA", out.assetVerA);
    } else if (key == "assetVerB") {
      if (present(v, 3)) ReadPackList(v, "assetVerB", out.assetVerB);
    }
  }
  const char* levelKeys[2] = {"plexaroAssetA", "plexaroAssetB_1"};
  for (int i = 0; i < 2; ++i)
    if (!seen[i]) engine::Log::Warning(std::string("[Catalogue] No level items \"") + levelKeys[i] + "\"");
  const char* packKeys[2] = {"assetVerA", "assetVerB"};
  for (int i = 0; i < 2; ++i)
    if (!seen[2 + i]) engine::Log::Warning(std::string("[Catalogue] No pack list \"") + packKeys[i] + "\"");
}

// Runs `read` over the one JSON object in `text`; false when the text is not a well-formed object.
template <class F>
bool ReadObject(std::string_view text, size_t capacity, F read) {
  std::optional<simdjson::padded_string> copy;
  simdjson::padded_string_view view(text.data(), text.size(), capacity);
  if (capacity < text.size() + simdjson::SIMDJSON_PADDING) {
    copy.emplace(text.data(), text.size());
    view = simdjson::padded_string_view(*copy);
  }
  od::parser parser;  // its buffers are as large as the text: freed as soon as the text is read
  try {
    od::document doc = parser.iterate(view).value();
    if (doc.type().value() != json_type::object) return false;
    read(doc);
    return true;
  } catch (const simdjson::simdjson_error&) {
    return false;
  }
}

}  // namespace

bool ReadAsset(std::string_view text, size_t capacity, LoadAssetLevel& out) {
  out = LoadAssetLevel{};
  if (ReadObject(text, capacity, [&](od::document& doc) { ReadRoot(doc, out); })) return true;
  out = LoadAssetLevel{};
  engine::Log::Error("[Catalogue] Level catalogue asset is not a JSON object; the catalogue is empty");
  return false;
}

bool ReadHouseFile(std::string_view text, long index, HouseBuilding& out) {
  return ReadObject(text, text.size(), [&](od::document& doc) {
    od::value root = doc.get_value().value();
    ReadPack(root, out, Where{"Houses", index});
  });
}

}  // namespace Quillo::CatalogueReader
