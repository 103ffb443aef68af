/*
 * Converts the level catalogue and single house files between their structs and JSON, in both
 * directions. Reading is strict: each object must hold exactly the keys the writer emits, in the
 * same order, so every writer and its reader have to change together. Readers report trouble by
 * throwing, and the two Parse functions turn that into an empty result with a message. The `built`
 * flag separates houses inside the catalogue, whose categories also carry a pack name, from house
 * files, whose categories must not.
 */
#include "content/Catalogue.h"

#include <charconv>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace lettrova::content {

using nlohmann::ordered_json;

// Entry i is the JSON key for ranges[i], and the order here is the order of the keys in the file.
// ReadAsset spells out the nine indices, so a change of count has to be made there too.
const std::array<const char*, kRangeListCount> kRangeListNames = {
    "Level_1_3000",      "Level_3001_6000",   "Level_6001_9000",
    "Level_9001_12000",  "Level_12001_15000", "Level_15001_18000",
    "Level_18001_21000", "Level_21001_24000", "Level_24001_27000"};

// Splits a reward text into type and quantity: "50 coins" gives 0 and 50, "2 booster random" gives
// 1 and 2. An empty text is valid and means no reward, which differs from coins only by its
// quantity of 0. On failure both outputs are left at 0.
bool ParseRewarding(std::string_view rewarding, int& type, int& quantity) {
  type = 0;
  quantity = 0;
  if (rewarding.empty()) return true;
  struct Form {
    std::string_view suffix;
    int type;
  };
  for (const Form form : {Form{" coins", 0}, Form{" booster target", 2}, Form{" booster random", 1}}) {
    // The size test demands at least one character before the suffix, so a bare " coins" is
    // refused.
    if (rewarding.size() <= form.suffix.size() || !rewarding.ends_with(form.suffix)) continue;
    const std::string_view number = rewarding.substr(0, rewarding.size() - form.suffix.size());
    int value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole prefix has to be a number: "12x coins" stops at the x and fails, as does a number
    // too large for int. "0 coins" and "-5 coins" parse but are refused by the last test.
    if (ec != std::errc() || end != number.data() + number.size() || value <= 0) return false;
    type = form.type;
    quantity = value;
    return true;
  }
  return false;
}

namespace {

// ---- writing ----

ordered_json ItemJson(const FileItem& item) {
  // ordered_json keeps keys in the order they are added, and ReadFileItem insists on this order.
  ordered_json o;
  o["Level"] = item.level;
  o["File"] = item.file;
  o["TextFile"] = item.textFile;
  return o;
}

ordered_json ItemJson(const LevelItem& item) {
  ordered_json o;
  o["Level"] = item.level;
  o["File"] = item.file;
  o["TextFile"] = item.textFile;
  o["backgroundIndex"] = item.backgroundIndex;
  o["Tip"] = item.tip;
  o["Difficulty"] = item.difficulty;
  o["Rewarding"] = item.rewarding;
  // Type and RewardQuantity are written as the item holds them, not worked out from the Rewarding
  // text.
  o["Type"] = item.type;
  o["RewardQuantity"] = item.rewardQuantity;
  return o;
}

template <typename T>
ordered_json ListJson(const std::vector<T>& items) {
  // Starting from an explicit array makes an empty list come out as [] rather than null, which
  // ReadList would refuse.
  ordered_json a = ordered_json::array();
  for (const T& item : items) a.push_back(ItemJson(item));
  return a;
}

ordered_json CategoryJson(const CategoryEntry& c, bool built) {
  ordered_json o;
  o["displayName"] = c.displayName;
  o["furniture"] = c.furniture;
  o["coinsAwarded"] = c.coinsAwarded;
  o["levelFiles"] = c.levelFiles;
  o["listLevels"] = c.listLevels;
  o["listTips"] = c.listTips;
  o["listDifficults"] = c.listDifficults;
  o["listBackground"] = c.listBackground;
  o["localPosition"] = c.localPosition;
  o["textBefore"] = c.textBefore;
  o["textAfter"] = c.textAfter;
  // Has to stay the last key, since ReadCategory expects it after textAfter.
  if (built) o["CurrentPackName"] = c.currentPackName;
  return o;
}

ordered_json HouseJson(const House& h, bool built) {
  ordered_json o;
  o["packName"] = h.packName;
  o["name"] = h.name;
  o["color"] = ordered_json{{"r", h.color.r}, {"g", h.color.g}, {"b", h.color.b}, {"a", h.color.a}};
  o["background"] = h.background;
  o["screenShotFullHouse"] = h.screenShotFullHouse;
  o["iconFullHouse"] = h.iconFullHouse;
  // House has no field for this key. ReadHouse requires it to be present but does not keep its
  // value, so it is written the same way for every house.
  o["iconFullHouseSprite"] = "";
  o["Land"] = h.land;
  ordered_json cats = ordered_json::array();
  for (const CategoryEntry& c : h.categoryInfos) cats.push_back(CategoryJson(c, built));
  o["categoryInfos"] = std::move(cats);
  return o;
}

// Marks the short form of an asset. It must be the first key, because ReadAsset looks only there
// to tell the two forms apart.
constexpr const char* kLevelItemsFrom = "levelItemsFrom";

// Compares everything the short form leaves out. Houses and house1VerB are not compared because
// the short form still writes them. A new list in LevelItemAsset has to be added here, or a
// difference in it would be lost when the short form is chosen.
bool SameLevelItems(const LevelItemAsset& a, const LevelItemAsset& b) {
  return a.ranges == b.ranges && a.daily == b.daily && a.dailyB == b.dailyB && a.allLevels == b.allLevels;
}

// An asset whose level items equal `shared`'s names that asset (`sharedName`) instead of repeating them.
ordered_json AssetJson(const LevelItemAsset& asset, const LevelItemAsset* shared = nullptr,
                       const char* sharedName = "") {
  ordered_json o;
  if (shared && SameLevelItems(asset, *shared)) {
    o[kLevelItemsFrom] = sharedName;
    o["Houses"] = ListJson(asset.houses);
    o["house1VerB"] = ItemJson(asset.house1VerB);
    return o;
  }
  // The full form; its key order is repeated in the key list of ReadAsset.
  for (int i = 0; i < kRangeListCount; ++i) o[kRangeListNames[i]] = ListJson(asset.ranges[i]);
  o["Daily"] = ListJson(asset.daily);
  o["DailyB"] = ListJson(asset.dailyB);
  o["Houses"] = ListJson(asset.houses);
  o["house1VerB"] = ItemJson(asset.house1VerB);
  o["allLevels"] = ListJson(asset.allLevels);
  return o;
}

// ---- reading ----

struct ReadError {
  // Starts with the path to the faulty spot, such as LoadAssetLevel.assetVerA[3].categoryInfos[0].
  // The struct is not a std::exception, so the Parse functions catch it separately.
  std::string message;
};

// Walks the object and the expected keys in step and throws at the first mismatch. If "File" is
// missing from a file item, the message says it expected "File" and found "TextFile". Readers call
// this first, so their later lookups with at() find each key.
void ExpectKeys(const ordered_json& o, std::initializer_list<const char*> keys, const std::string& context) {
  if (!o.is_object()) throw ReadError{context + " is not an object"};
  auto it = o.begin();
  for (const char* key : keys) {
    // The end test comes first because key() may not be called on the end iterator.
    if (it == o.end() || it.key() != key) {
      throw ReadError{context + ": expected key \"" + key + "\"" +
                      (it == o.end() ? std::string(" at the end") : ", found \"" + it.key() + "\"")};
    }
    ++it;
  }
  if (it != o.end()) throw ReadError{context + ": unexpected key \"" + it.key() + "\""};
}

std::string Str(const ordered_json& o, const char* key, const std::string& context) {
  const auto& v = o.at(key);
  if (!v.is_string()) throw ReadError{context + ": \"" + key + "\" is not a string"};
  return v.get<std::string>();
}

int Int(const ordered_json& o, const char* key, const std::string& context) {
  const auto& v = o.at(key);
  // Refuses numbers written with a fraction or exponent, so 3.0 is an error even though its value
  // is whole.
  if (!v.is_number_integer()) throw ReadError{context + ": \"" + key + "\" is not an integer"};
  return v.get<int>();
}

template <typename T>
std::vector<T> Array(const ordered_json& o, const char* key, const std::string& context) {
  const auto& v = o.at(key);
  if (!v.is_array()) throw ReadError{context + ": \"" + key + "\" is not an array"};
  std::vector<T> out;
  for (const auto& e : v) {
    // T is either int or std::string; a type other than int is checked as a string. One wrong
    // element rejects the whole array.
    if constexpr (std::is_same_v<T, int>) {
      if (!e.is_number_integer()) throw ReadError{context + ": \"" + key + "\" holds a non-integer"};
    } else {
      if (!e.is_string()) throw ReadError{context + ": \"" + key + "\" holds a non-string"};
    }
    out.push_back(e.get<T>());
  }
  return out;
}

FileItem ReadFileItem(const ordered_json& o, const std::string& context) {
  ExpectKeys(o, {"Level", "File", "TextFile"}, context);
  return {Int(o, "Level", context), Str(o, "File", context), Str(o, "TextFile", context)};
}

LevelItem ReadLevelItem(const ordered_json& o, const std::string& context) {
  ExpectKeys(o, {"Level", "File", "TextFile", "backgroundIndex", "Tip", "Difficulty", "Rewarding", "Type",
                 "RewardQuantity"},
             context);
  LevelItem item;
  item.level = Int(o, "Level", context);
  item.file = Str(o, "File", context);
  item.textFile = Str(o, "TextFile", context);
  item.backgroundIndex = Str(o, "backgroundIndex", context);
  item.tip = Str(o, "Tip", context);
  item.difficulty = Str(o, "Difficulty", context);
  item.rewarding = Str(o, "Rewarding", context);
  item.type = Int(o, "Type", context);
  item.rewardQuantity = Int(o, "RewardQuantity", context);
  return item;
}

// Reads an array of objects, handing `read` each element with its own path, so an error deep
// inside names the exact index. T cannot be deduced from the arguments and has to be given at the
// call.
template <typename T, typename F>
std::vector<T> ReadList(const ordered_json& o, const char* key, const std::string& context, F read) {
  const auto& v = o.at(key);
  if (!v.is_array()) throw ReadError{context + "." + key + " is not an array"};
  std::vector<T> out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) out.push_back(read(v[i], context + "." + key + "[" + std::to_string(i) + "]"));
  return out;
}

CategoryEntry ReadCategory(const ordered_json& o, bool built, const std::string& context) {
  // Strict both ways: a house file that contains CurrentPackName is refused, and so is a catalogue
  // category without it.
  if (built) {
    ExpectKeys(o, {"displayName", "furniture", "coinsAwarded", "levelFiles", "listLevels", "listTips",
                   "listDifficults", "listBackground", "localPosition", "textBefore", "textAfter",
                   "CurrentPackName"},
               context);
  } else {
    ExpectKeys(o, {"displayName", "furniture", "coinsAwarded", "levelFiles", "listLevels", "listTips",
                   "listDifficults", "listBackground", "localPosition", "textBefore", "textAfter"},
               context);
  }
  CategoryEntry c;
  c.displayName = Str(o, "displayName", context);
  c.furniture = Array<std::string>(o, "furniture", context);
  c.coinsAwarded = Int(o, "coinsAwarded", context);
  c.levelFiles = Array<std::string>(o, "levelFiles", context);
  c.listLevels = Array<int>(o, "listLevels", context);
  c.listTips = Array<std::string>(o, "listTips", context);
  c.listDifficults = Array<std::string>(o, "listDifficults", context);
  c.listBackground = Array<std::string>(o, "listBackground", context);
  c.localPosition = Str(o, "localPosition", context);
  c.textBefore = Str(o, "textBefore", context);
  c.textAfter = Str(o, "textAfter", context);
  if (built) c.currentPackName = Str(o, "CurrentPackName", context);
  return c;
}

House ReadHouse(const ordered_json& o, bool built, const std::string& context) {
  ExpectKeys(o, {"packName", "name", "color", "background", "screenShotFullHouse", "iconFullHouse",
                 "iconFullHouseSprite", "Land", "categoryInfos"},
             context);
  House h;
  h.packName = Str(o, "packName", context);
  h.name = Str(o, "name", context);
  const auto& color = o.at("color");
  // The colour is a nested object, so its keys need their own check before the channels are read.
  ExpectKeys(color, {"r", "g", "b", "a"}, context + ".color");
  h.color = {Int(color, "r", context), Int(color, "g", context), Int(color, "b", context), Int(color, "a", context)};
  h.background = Str(o, "background", context);
  h.screenShotFullHouse = Str(o, "screenShotFullHouse", context);
  h.iconFullHouse = Str(o, "iconFullHouse", context);
  h.land = Str(o, "Land", context);
  // ReadList passes on only the element and its path, so the lambda carries `built` along.
  h.categoryInfos = ReadList<CategoryEntry>(o, "categoryInfos", context, [built](const ordered_json& c, const std::string& ctx) {
    return ReadCategory(c, built, ctx);
  });
  return h;
}

LevelItemAsset ReadAsset(const ordered_json& o, const std::string& context, const LevelItemAsset* shared = nullptr,
                         const char* sharedName = "") {
  // The short form is accepted only when the caller supplies an asset to share from. Without one,
  // the marker key fails the full key check below. The empty() test guards the access to the first
  // key.
  if (shared && o.is_object() && !o.empty() && o.begin().key() == kLevelItemsFrom) {
    ExpectKeys(o, {kLevelItemsFrom, "Houses", "house1VerB"}, context);
    if (Str(o, kLevelItemsFrom, context) != sharedName)
      throw ReadError{context + ": \"" + kLevelItemsFrom + "\" must name " + sharedName};
    // Copies all the level items, then replaces the two house parts, which the short form always
    // spells out. `shared` must therefore be completely read before this call.
    LevelItemAsset asset = *shared;
    asset.houses = ReadList<FileItem>(o, "Houses", context, ReadFileItem);
    asset.house1VerB = ReadFileItem(o.at("house1VerB"), context + ".house1VerB");
    return asset;
  }
  std::initializer_list<const char*> keys = {
      kRangeListNames[0], kRangeListNames[1], kRangeListNames[2], kRangeListNames[3], kRangeListNames[4],
      kRangeListNames[5], kRangeListNames[6], kRangeListNames[7], kRangeListNames[8], "Daily", "DailyB",
      "Houses", "house1VerB", "allLevels"};
  ExpectKeys(o, keys, context);
  LevelItemAsset asset;
  for (int i = 0; i < kRangeListCount; ++i) asset.ranges[i] = ReadList<LevelItem>(o, kRangeListNames[i], context, ReadLevelItem);
  asset.daily = ReadList<LevelItem>(o, "Daily", context, ReadLevelItem);
  asset.dailyB = ReadList<LevelItem>(o, "DailyB", context, ReadLevelItem);
  asset.houses = ReadList<FileItem>(o, "Houses", context, ReadFileItem);
  asset.house1VerB = ReadFileItem(o.at("house1VerB"), context + ".house1VerB");
  asset.allLevels = ReadList<LevelItem>(o, "allLevels", context, ReadLevelItem);
  return asset;
}

}  // namespace

// Writes compact JSON on one line, without the categories' pack names. Strings must be valid
// UTF-8, as dump() throws on anything else.
std::string HouseFileToJson(const House& house) { return HouseJson(house, false).dump(); }

std::optional<House> ParseHouseFile(std::string_view text, std::string* error) {
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
  // `error` may be null, and it is left untouched on success.
  ordered_json root = ordered_json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return ReadHouse(root, false, "house");
  } catch (const ReadError& e) {
    if (error) *error = e.message;
  } catch (const std::exception& e) {
    // Catches what the JSON library itself throws while values are being read.
    if (error) *error = e.what();
  }
  return std::nullopt;
}

std::string CatalogueToJson(const LevelCatalogue& catalogue) {
  ordered_json root;
  root["plexaroAssetA"] = AssetJson(catalogue.plexaroAssetA);
  // Asset A is passed as the one to share from, so equal level items are stored once and B_1 only
  // names A.
  root["plexaroAssetB_1"] = AssetJson(catalogue.plexaroAssetB_1, &catalogue.plexaroAssetA, "plexaroAssetA");
  ordered_json a = ordered_json::array();
  for (const House& h : catalogue.assetVerA) a.push_back(HouseJson(h, true));
  ordered_json b = ordered_json::array();
  for (const House& h : catalogue.assetVerB) b.push_back(HouseJson(h, true));
  root["assetVerA"] = std::move(a);
  root["assetVerB"] = std::move(b);
  return root.dump();
}

std::optional<LevelCatalogue> ParseCatalogue(std::string_view text, std::string* error) {
  ordered_json root = ordered_json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    ExpectKeys(root, {"plexaroAssetA", "plexaroAssetB_1", "assetVerA", "assetVerB"}, "LoadAssetLevel");
    LevelCatalogue catalogue;
    // A has to be read before B_1, which may take its level items from it.
    catalogue.plexaroAssetA = ReadAsset(root.at("plexaroAssetA"), "plexaroAssetA");
    catalogue.plexaroAssetB_1 =
        ReadAsset(root.at("plexaroAssetB_1"), "plexaroAssetB_1", &catalogue.plexaroAssetA, "plexaroAssetA");
    // Houses in both pack lists are the built kind, so each category must have its
    // CurrentPackName.
    auto readHouse = [](const ordered_json& h, const std::string& ctx) { return ReadHouse(h, true, ctx); };
    catalogue.assetVerA = ReadList<House>(root, "assetVerA", "LoadAssetLevel", readHouse);
    catalogue.assetVerB = ReadList<House>(root, "assetVerB", "LoadAssetLevel", readHouse);
    return catalogue;
  } catch (const ReadError& e) {
    if (error) *error = e.message;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

}  // namespace lettrova::content
