/*
 * Checks the game's authored content (dictionaries, level files, level catalogue, house files) and
 * returns a report of broken rules plus statistics. One checker object does the work in a single
 * pass: word sets are loaded first, then the level files judged against them, then the catalogue
 * whose items are looked up among the loaded levels. Both variants go through the same checks, and
 * the built pack lists are compared with the house files and level items they repeat. Findings
 * gather in one shared report, and a bad file leads to an issue instead of ending the run. The
 * statistics describe variant A and can be turned into a text summary with a Markdown table.
 */
#include "content/ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "content/Catalogue.h"
#include "content/LevelFile.h"
#include "content/LevelRules.h"
#include "content/Letters.h"
#include "content/Utf8.h"
#include "content/WordLists.h"

namespace lettrova::content {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLinkPrefix = "https://de.wiktionary.org/wiki/";
constexpr const char* kDictionaryA = "Dictionary/wordsFile.json";
constexpr const char* kDictionaryB = "Dictionary/wordsFileVersionB.json";
constexpr const char* kCatalogue = "Data/LoadAssetLevel.json";
constexpr size_t kMinDailyLevels = 366;
// Decimal megabytes: 40,000,000 bytes, matching the division by 1e6 in FormatFigures. The limit
// applies to the sum of all level files, not to a single one.
constexpr uint64_t kMaxLevelBytes = 40ull * 1000 * 1000;
// The issue texts for level items and houses spell out "bg_1 to bg_12", so they have to change
// together with this number.
constexpr int kBackgroundCount = 12;

// A parsed level plus marks that CheckItem sets when a catalogue item names it. The marks start
// false and are not reset between variants, so one mention in either variant is enough.
struct LoadedLevel {
  LevelFile file;
  bool referenced = false;
  bool daily = false;
};

// Removes the extensions wherever they occur, not just at the end: "bg_3.jpg.png" becomes
// "bg_3.png" and then "bg_3". The erase length 4 fits both entries; an extension of another length
// would need its own count.
std::string StripPictureExtension(std::string name) {
  for (const char* ext : {".jpg", ".png"}) {
    for (size_t at = name.find(ext); at != std::string::npos; at = name.find(ext)) name.erase(at, 4);
  }
  return name;
}

// Compares the whole name after stripping, so "bg_7" and "bg_7.jpg" pass while "bg_07" and "bg_13"
// do not.
bool IsBackgroundName(const std::string& name) {
  const std::string bare = StripPictureExtension(name);
  for (int i = 1; i <= kBackgroundCount; ++i) {
    if (bare == "bg_" + std::to_string(i)) return true;
  }
  return false;
}

// The trailing %c detects leftover text. "1,2,3" converts three values and passes, "1,2,3x"
// converts four and "1,2" only two, so both fail. Spaces after a comma are accepted because %f
// skips leading white space.
bool ParsesAsVector3(const std::string& text) {
  float x, y, z;
  char tail;
  return std::sscanf(text.c_str(), "%f,%f,%f%c", &x, &y, &z, &tail) == 3;
}

// Holds the state of one check. Use an object for one Run only, since Run moves the report out and
// the word sets and level marks are not cleared.
class ContentChecker {
 public:
  explicit ContentChecker(const ContentPaths& paths) : paths_(paths) {}

  // The order matters: CheckLevel needs the filled word sets, CheckItem needs the loaded levels,
  // and the orphan loop needs the marks that CheckVariant leaves behind. Without a usable
  // catalogue nothing is marked, so every loaded level shows up as an orphan, and the figures
  // taken from the catalogue are not measured.
  ContentReport Run() {
    LoadDictionaries();
    LoadLevels();
    const bool haveCatalogue = LoadCatalogue();
    if (haveCatalogue) {
      CheckVariant(catalogue_.plexaroAssetA, catalogue_.assetVerA, "plexaroAssetA", "assetVerA");
      CheckVariant(catalogue_.plexaroAssetB_1, catalogue_.assetVerB, "plexaroAssetB_1", "assetVerB");
      CheckSameLevels();
      CheckRamp();
      report_.figures.housesA = static_cast<int>(catalogue_.assetVerA.size());
      report_.figures.housesB = static_cast<int>(catalogue_.assetVerB.size());
      for (const House& h : catalogue_.assetVerA) report_.figures.categoriesA += static_cast<int>(h.categoryInfos.size());
      for (const House& h : catalogue_.assetVerB) report_.figures.categoriesB += static_cast<int>(h.categoryInfos.size());
    }
    for (const auto& [name, level] : levels_) {
      if (!level.referenced) Add("Levels/" + name + ".json", "orphan", "no catalogue entry names this level file");
    }
    if (haveCatalogue) MeasureFigures();
    // The explicit move is needed because report_ is a member; a plain return would copy it.
    return std::move(report_);
  }

 private:
  // Only records the issue. Each caller decides whether to go on, skip the entry or give up on the
  // file.
  void Add(std::string where, const char* rule, std::string detail) {
    report_.issues.push_back({std::move(where), rule, std::move(detail)});
  }

  // ---- dictionaries ----

  std::unordered_map<std::string, std::string> LoadDictionary(const char* name) {
    // Collects just the entries that pass every test, so the dictionary sizes in the figures leave
    // out rejected ones. A missing or unparsable file gives an empty map.
    std::unordered_map<std::string, std::string> words;
    auto text = ReadTextFile(paths_.assets / name);
    if (!text) {
      Add(name, "dictionary", "file missing");
      return words;
    }
    // The arguments nullptr and false switch off parse exceptions; bad JSON comes back as a
    // discarded value, tested next.
    auto root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
      Add(name, "dictionary", "not a JSON object");
      return words;
    }
    int reported = 0;
    for (auto it = root.begin(); it != root.end(); ++it) {
      // Decoded so that length counts letters and not bytes: "ÄRA" has 3 letters but 4 bytes in
      // UTF-8. The type test below must stay ahead of the prefix test, because get<std::string>
      // throws on a value that is not a string.
      const std::u32string key = DecodeUtf8(it.key());
      std::string problem;
      if (!IsKeyWord(key)) problem = "key holds a character that is not A-Z, Ä, Ö, Ü";
      else if (key.size() < 3 || key.size() > 7) problem = "key is not 3 to 7 letters long";
      else if (!it->is_string()) problem = "value is not a string";
      else if (!it->get<std::string>().starts_with(kLinkPrefix)) problem = "value is not a dictionary link";
      if (!problem.empty()) {
        // At most 20 bad entries per dictionary are reported, which keeps a wholly wrong file from
        // flooding the report. Later ones are still skipped.
        if (reported++ < 20) Add(std::string(name) + " " + it.key(), "dictionary", problem);
        continue;
      }
      words.emplace(it.key(), it->get<std::string>());
    }
    return words;
  }

  void LoadDictionaries() {
    auto a = LoadDictionary(kDictionaryA);
    auto b = LoadDictionary(kDictionaryB);
    report_.figures.dictionaryA = a.size();
    report_.figures.dictionaryB = b.size();
    for (const auto& [key, value] : a) {
      boardWords_.insert(key);
      // Dictionary A has to be a subset of B. The block list below is matched against B's words
      // only, so this rule is what makes it cover A's words too.
      if (!b.count(key)) Add(std::string(kDictionaryA) + " " + key, "dictionary", "word missing from " + std::string(kDictionaryB));
    }
    for (const auto& [key, value] : b) allWords_.insert(key);
    const std::vector<std::string> blockEntries = ReadWordList(paths_.blockList);
    // An empty result counts as an error, because with no entries the loop below would block
    // nothing and levels would pass unexamined.
    if (blockEntries.empty()) Add(paths_.blockList.string(), "block-list", "block list missing or empty");
    for (const std::string& key : allWords_) {
      if (MatchesBlockList(key, blockEntries)) blocked_.insert(key);
    }
  }

  // ---- level files ----

  void LoadLevels() {
    const fs::path dir = paths_.assets / "Levels";
    std::error_code ec;
    // The error_code overload reports a missing folder as false instead of throwing;
    // directory_iterator below would throw on it.
    if (!fs::is_directory(dir, ec)) {
      Add("Levels", "level-file", "folder missing");
      return;
    }
    LevelRuleSet rules;
    // The rule set points at the member sets and does not own them, so LoadDictionaries has to run
    // before this.
    rules.validWords = &boardWords_;
    rules.blockedWords = &blocked_;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting keeps the report order stable, and also which of two
    // identical levels counts as the original.
    std::sort(files.begin(), files.end());
    std::unordered_map<std::string, std::string> signatures;
    for (const fs::path& path : files) {
      const std::string name = path.stem().string();
      const std::string where = "Levels/" + name + ".json";
      auto text = ReadTextFile(path);
      if (!text) {
        Add(where, "level-file", "cannot be read");
        continue;
      }
      // Counted before parsing, so files that fail to parse still add to the total size.
      report_.figures.levelBytes += text->size();
      if (text->find(std::string(4, '\0')) != std::string::npos) Add(where, "level-file", "holds four NUL characters in a row");
      std::string error;
      auto level = ParseLevelFile(*text, &error);
      if (!level) {
        Add(where, "level-file", error);
        continue;
      }
      // Levels are stored under the file name, not the id, since catalogue items refer to them by
      // file name.
      if (level->id != name) Add(where, "id", "id \"" + level->id + "\" differs from the file name");
      CheckLevel(*level, where, rules, report_.issues);
      // The signature is taken before the level is moved away below. emplace keeps the first
      // owner, so a third copy is also reported against the first file. Duplicates are still
      // stored, so catalogue items naming them are found.
      auto [it, fresh] = signatures.emplace(LevelSignature(*level), name);
      if (!fresh) Add(where, "level-unique", "same letters and words as " + it->second);
      levels_.emplace(name, LoadedLevel{std::move(*level)});
    }
    if (report_.figures.levelBytes > kMaxLevelBytes) {
      Add("Levels", "level-size", std::to_string(report_.figures.levelBytes) + " bytes, more than 40 MB");
    }
  }

  // ---- catalogue ----

  bool LoadCatalogue() {
    auto text = ReadTextFile(paths_.assets / kCatalogue);
    if (!text) {
      Add(kCatalogue, "catalogue", "file missing");
      return false;
    }
    std::string error;
    auto catalogue = ParseCatalogue(*text, &error);
    if (!catalogue) {
      Add(kCatalogue, "catalogue", error);
      return false;
    }
    catalogue_ = std::move(*catalogue);
    return true;
  }

  // Checks one level item; `daily` items must name a daily level file.
  void CheckItem(const LevelItem& item, int position, bool daily, const std::string& where) {
    // The position is 1-based within its own list and starts again in each one: the first item of
    // the second range list must have level 1, not 3001.
    if (item.level != position) Add(where, "item-level", "Level " + std::to_string(item.level) + " at position " + std::to_string(position));
    if (item.file != item.textFile + ".json") Add(where, "item-file", "File \"" + item.file + "\" is not TextFile + \".json\"");
    auto level = levels_.find(item.textFile);
    if (level == levels_.end()) {
      Add(where, "item-file", "level file " + item.textFile + ".json is missing or broken");
    } else {
      // Marked even if the item has other faults, so a wrongly described level is not reported as
      // an orphan as well.
      level->second.referenced = true;
      if (daily) level->second.daily = true;
    }
    if (!IsBackgroundName(item.backgroundIndex)) Add(where, "item-background", "\"" + item.backgroundIndex + "\" is not bg_1 to bg_12");
    if (item.difficulty != "" && item.difficulty != "Hard" && item.difficulty != "Very Hard") {
      Add(where, "item-difficulty", "\"" + item.difficulty + "\"");
    }
    int type = 0, quantity = 0;
    // The stored type and quantity are compared only when the text parses. "20 coins" needs type 0
    // and quantity 20; an empty text needs 0 and 0.
    if (!ParseRewarding(item.rewarding, type, quantity)) {
      Add(where, "item-reward", "\"" + item.rewarding + "\" is not \"N coins\", \"N booster random\" or \"N booster target\"");
    } else if (type != item.type || quantity != item.rewardQuantity) {
      Add(where, "item-reward", "Type/RewardQuantity do not match \"" + item.rewarding + "\"");
    }
    if (daily && !item.rewarding.empty()) Add(where, "item-reward", "a daily level carries a reward");
  }

  // The authored house (pack) files of one variant, in list order; nothing for a broken file.
  std::vector<std::optional<House>> LoadHouses(const LevelItemAsset& asset, const std::string& assetName) {
    // A broken file leaves an empty slot rather than being dropped, so index i here still matches
    // pack i of the built list.
    std::vector<std::optional<House>> houses;
    std::set<std::string> packNames;
    for (size_t i = 0; i < asset.houses.size(); ++i) {
      const FileItem& item = asset.houses[i];
      const std::string where = assetName + ".Houses[" + std::to_string(i) + "]";
      if (item.level != static_cast<int>(i) + 1) Add(where, "item-level", "Level " + std::to_string(item.level));
      if (item.file != item.textFile + ".json") Add(where, "item-file", "File is not TextFile + \".json\"");
      auto house = LoadHouse(item.textFile);
      if (house && !packNames.insert(house->packName).second) Add(where, "house", "pack name " + house->packName + " used twice");
      houses.push_back(std::move(house));
    }
    if (asset.houses.empty()) {
      Add(assetName + ".Houses", "house", "no houses");
    } else {
      const FileItem& alt = asset.house1VerB;
      // The alternative first house keeps the file name but has its own text file: if the first
      // house is "h.json" with "h", this entry must be "h.json" with "h_B".
      if (alt.file != asset.houses[0].file || alt.textFile != asset.houses[0].textFile + "_B") {
        Add(assetName + ".house1VerB", "house", "is not the first house's file with \"_B\"");
      }
      // Called only for the issues it records. Its pack name is not added to the set, so it may
      // share the name of the first house.
      LoadHouse(alt.textFile);
    }
    return houses;
  }

  // Returns nothing only when the file is missing or cannot be parsed. Faults in the content are
  // reported, but the house is still returned so that level coverage and built packs can be
  // compared.
  std::optional<House> LoadHouse(const std::string& textFile) {
    const std::string where = "Houses/" + textFile + ".json";
    auto text = ReadTextFile(paths_.assets / "Houses" / (textFile + ".json"));
    if (!text) {
      Add(where, "house", "file missing");
      return std::nullopt;
    }
    std::string error;
    auto house = ParseHouseFile(*text, &error);
    if (!house) {
      Add(where, "house", error);
      return std::nullopt;
    }
    if (house->packName.empty() || house->name.empty()) Add(where, "house", "empty packName or name");
    if (house->screenShotFullHouse.empty() || house->land.empty() || house->iconFullHouse.empty()) Add(where, "house", "a house picture name is empty");
    if (!IsBackgroundName(house->background)) Add(where, "house", "background \"" + house->background + "\" is not bg_1 to bg_12");
    if (house->categoryInfos.empty()) Add(where, "house", "no categories");
    for (size_t c = 0; c < house->categoryInfos.size(); ++c) {
      const CategoryEntry& cat = house->categoryInfos[c];
      const std::string at = where + " category " + std::to_string(c);
      if (cat.displayName.empty()) Add(at, "category", "empty displayName");
      // The emptiness test comes first because it guards the access to element 0.
      if (cat.furniture.empty() || cat.furniture[0].empty()) Add(at, "category", "no furniture picture");
      if (cat.coinsAwarded <= 0) Add(at, "category", "coinsAwarded is not positive");
      if (cat.listLevels.empty()) Add(at, "category", "no levels");
      // Equal neighbours pass here; a repeated level number is caught by the coverage count in
      // CheckVariant.
      if (!std::is_sorted(cat.listLevels.begin(), cat.listLevels.end())) Add(at, "category", "listLevels not ascending");
      // These lists are filled when the pack list is built, so they belong in the root data asset
      // and must be empty in an authored file.
      if (!cat.levelFiles.empty() || !cat.listTips.empty() || !cat.listDifficults.empty() || !cat.listBackground.empty()) {
        Add(at, "category", "a house file carries built level lists");
      }
      if (!ParsesAsVector3(cat.localPosition)) Add(at, "category", "localPosition \"" + cat.localPosition + "\" is not x,y,z");
      if (cat.textBefore.empty() || cat.textAfter.empty()) Add(at, "category", "empty story text");
    }
    return house;
  }

  // Collects the variant's main levels in range order into `all`, so that game level n is all[n -
  // 1]. The daily, coverage and built-pack checks that follow rely on what is gathered here. The
  // pointers refer to the asset, which must not change meanwhile.
  void CheckVariant(const LevelItemAsset& asset, const std::vector<House>& built, const std::string& assetName,
                    const std::string& builtName) {
    // Range lists: full lists of 3000 first, positions 1-based, Level = position.
    std::vector<const LevelItem*> all;
    std::set<std::string> files;
    bool ended = false;
    for (int r = 0; r < kRangeListCount; ++r) {
      const auto& list = asset.ranges[r];
      const std::string listName = assetName + "." + kRangeListNames[r];
      if (list.size() > static_cast<size_t>(kRangeListSize)) Add(listName, "range-list", std::to_string(list.size()) + " items, more than 3000");
      if (ended && !list.empty()) Add(listName, "range-list", "follows a list that is not full");
      // Once a list is short, the later ones must be empty. 22072 levels fill seven lists (21000),
      // put 1072 in the eighth and leave the ninth empty.
      if (list.size() < static_cast<size_t>(kRangeListSize)) ended = true;
      for (size_t i = 0; i < list.size(); ++i) {
        const LevelItem& item = list[i];
        CheckItem(item, static_cast<int>(i) + 1, false, listName + "[" + std::to_string(i) + "] " + item.textFile);
        // The set spans all range lists, so repeats are found across lists too; the daily check
        // below uses it to keep main levels out of the daily lists.
        if (!files.insert(item.textFile).second) Add(listName + "[" + std::to_string(i) + "]", "item-file", item.textFile + " listed twice");
        all.push_back(&item);
      }
    }
    if (all.size() != static_cast<size_t>(kMaxCatalogueLevel)) {
      Add(assetName, "range-list", std::to_string(all.size()) + " levels, expected " + std::to_string(kMaxCatalogueLevel));
    }
    if (!asset.allLevels.empty()) {
      // The size comparison guards the indexing in the loop, which stops at the first difference.
      // Only the file names are compared.
      bool same = asset.allLevels.size() == all.size();
      for (size_t i = 0; same && i < all.size(); ++i) same = asset.allLevels[i].textFile == all[i]->textFile;
      if (!same) Add(assetName + ".allLevels", "all-levels", "is neither empty nor the range lists concatenated");
    }
    for (const auto* list : {&asset.daily, &asset.dailyB}) {
      const std::string listName = assetName + (list == &asset.daily ? ".Daily" : ".DailyB");
      if (list->size() < kMinDailyLevels) Add(listName, "daily", std::to_string(list->size()) + " levels, fewer than 366");
      for (size_t i = 0; i < list->size(); ++i) {
        const LevelItem& item = (*list)[i];
        const std::string where = listName + "[" + std::to_string(i) + "] " + item.textFile;
        CheckItem(item, static_cast<int>(i) + 1, true, where);
        if (files.count(item.textFile)) Add(where, "daily", "a main level is used as a daily level");
        auto level = levels_.find(item.textFile);
        // No issue here, as CheckItem has already reported the missing level.
        if (level == levels_.end()) continue;
        for (const LevelWord& w : level->second.file.words) {
          if (w.awardCoins) Add(where, "daily", "daily levels carry no coin words, " + w.word + " does");
        }
      }
    }

    // Houses: the authored files, their level coverage, then the built pack list.
    const auto houses = LoadHouses(asset, assetName);
    // Level numbers must run on without gap or repeat through all categories and houses: if the
    // first house ends at 12, the next begins at 13. For 1, 2, 4 the issue says that 3 was
    // expected. Only the first break is reported, since each number after it would be off as well.
    int expected = 1;
    bool coverage = true;
    for (const auto& house : houses) {
      if (!house) continue;
      for (const CategoryEntry& c : house->categoryInfos) {
        for (int n : c.listLevels) {
          if (n != expected && coverage) {
            Add(assetName + ".Houses " + house->packName, "house-levels", "level " + std::to_string(n) + " where " + std::to_string(expected) + " was expected");
            coverage = false;
          }
          ++expected;
        }
      }
    }
    // `expected` is one past the number of levels seen. The total is tested only if the sequence
    // held, to avoid a second issue for the same break.
    if (coverage && expected - 1 != kMaxCatalogueLevel) {
      Add(assetName + ".Houses", "house-levels", "houses hold " + std::to_string(expected - 1) + " levels");
    }
    // Equal sizes are required before houses[p] can be used for each pack. An empty slot was
    // reported when its file was loaded and is skipped below.
    if (built.size() != houses.size()) {
      Add(builtName, "built-packs", std::to_string(built.size()) + " packs for " + std::to_string(houses.size()) + " houses");
      return;
    }
    for (size_t p = 0; p < built.size(); ++p) {
      if (!houses[p]) continue;
      CheckBuiltPack(built[p], *houses[p], all, builtName + "[" + std::to_string(p) + "] " + built[p].packName);
    }
  }

  // Compares a built pack first with its house file, then with the level items. The header test
  // includes the category count, and its early return keeps the category index valid for both
  // sides.
  void CheckBuiltPack(const House& pack, const House& house, const std::vector<const LevelItem*>& all,
                      const std::string& where) {
    if (pack.packName != house.packName || pack.name != house.name || pack.background != house.background ||
        pack.screenShotFullHouse != house.screenShotFullHouse || pack.iconFullHouse != house.iconFullHouse ||
        pack.land != house.land || pack.categoryInfos.size() != house.categoryInfos.size()) {
      Add(where, "built-packs", "differs from its house file");
      return;
    }
    if (!(pack.color == kPackGreen)) Add(where, "built-packs", "colour is not (97, 201, 49, 255)");
    for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
      const CategoryEntry& got = pack.categoryInfos[c];
      const CategoryEntry& src = house.categoryInfos[c];
      const std::string at = where + " category " + std::to_string(c);
      if (got.displayName != src.displayName || got.furniture != src.furniture || got.coinsAwarded != src.coinsAwarded ||
          got.listLevels != src.listLevels || got.localPosition != src.localPosition ||
          got.textBefore != src.textBefore || got.textAfter != src.textAfter) {
        Add(at, "built-packs", "differs from its house file");
        continue;
      }
      if (got.currentPackName != pack.packName) Add(at, "built-packs", "CurrentPackName is not the pack name");
      const size_t n = got.listLevels.size();
      // The four lists are read with the same index k below, so their lengths have to agree first.
      if (got.levelFiles.size() != n || got.listTips.size() != n || got.listDifficults.size() != n || got.listBackground.size() != n) {
        Add(at, "built-packs", "parallel lists differ in length from listLevels");
        continue;
      }
      for (size_t k = 0; k < n; ++k) {
        const int number = got.listLevels[k];
        if (number < 1 || number > static_cast<int>(all.size())) continue;
        // listLevels holds game level numbers, not positions in a range list. With a full first
        // list, number 3001 picks all[3000], the first item of the second list, whose own level
        // field is 1.
        const LevelItem& item = *all[number - 1];
        if (got.levelFiles[k] != item.textFile || got.listTips[k] != item.tip || got.listDifficults[k] != item.difficulty ||
            got.listBackground[k] != item.backgroundIndex) {
          Add(at, "built-packs", "entry " + std::to_string(k) + " does not match level item " + std::to_string(number));
        }
      }
    }
  }

  // Compares only which level file stands at each place, list by list. Tips, difficulty, rewards,
  // daily lists and houses may differ between the variants.
  void CheckSameLevels() {
    for (int r = 0; r < kRangeListCount; ++r) {
      const auto& a = catalogue_.plexaroAssetA.ranges[r];
      const auto& b = catalogue_.plexaroAssetB_1.ranges[r];
      bool same = a.size() == b.size();
      for (size_t i = 0; same && i < a.size(); ++i) same = a[i].textFile == b[i].textFile;
      if (!same) Add(kRangeListNames[r], "variants", "plexaroAssetA and plexaroAssetB_1 list different levels");
    }
  }

  // Gives variant A's levels in game order, with nullptr for a level that did not load. The gap
  // keeps level n at index n - 1, so callers must test for null. The pointers refer into levels_,
  // whose map nodes stay put.
  std::vector<const LevelFile*> MainLevels() const {
    std::vector<const LevelFile*> out;
    for (const auto& list : catalogue_.plexaroAssetA.ranges) {
      for (const LevelItem& item : list) {
        auto it = levels_.find(item.textFile);
        out.push_back(it == levels_.end() ? nullptr : &it->second.file);
      }
    }
    return out;
  }

  // The opening levels are small, and the mix holds every kind of level somewhere.
  void CheckRamp() {
    const auto main = MainLevels();
    // With fewer than ten main levels, just those present are checked.
    for (size_t i = 0; i < std::min<size_t>(10, main.size()); ++i) {
      if (!main[i]) continue;
      const size_t letters = DecodeUtf8(main[i]->letters).size();
      const size_t words = main[i]->words.size();
      if (letters != 3 || words < 2 || words > 3) {
        Add("level " + std::to_string(i + 1) + " " + main[i]->id, "ramp", "the first levels have 3 letters and 2-3 words");
      }
    }
    // Difficulty comes from the catalogue items, board type and coin words from the level files,
    // hence two separate loops.
    bool hard = false, veryHard = false, list = false, coins = false;
    for (const auto& range : catalogue_.plexaroAssetA.ranges) {
      for (const LevelItem& item : range) {
        hard |= item.difficulty == "Hard";
        veryHard |= item.difficulty == "Very Hard";
      }
    }
    for (const LevelFile* level : main) {
      if (!level) continue;
      list |= level->type == BoardType::List;
      for (const LevelWord& w : level->words) coins |= w.awardCoins;
    }
    if (!hard || !veryHard) Add("plexaroAssetA", "ramp", "no \"Hard\" or no \"Very Hard\" level");
    if (!list) Add("plexaroAssetA", "ramp", "no list-board level");
    if (!coins) Add("plexaroAssetA", "ramp", "no word carries coins");
  }

  // ---- figures ----

  void MeasureFigures() {
    ContentFigures& f = report_.figures;
    const auto main = MainLevels();
    // Walks the same lists in the same order as MainLevels, so items[i] and main[i] describe the
    // same level.
    std::vector<const LevelItem*> items;
    for (const auto& range : catalogue_.plexaroAssetA.ranges) {
      for (const LevelItem& item : range) items.push_back(&item);
    }
    f.mainLevels = static_cast<int>(main.size());
    f.dailyLevels = static_cast<int>(catalogue_.plexaroAssetA.daily.size());
    f.dailyBLevels = static_cast<int>(catalogue_.plexaroAssetA.dailyB.size());

    // Rank of each valid word by frequency, first occurrence wins.
    std::unordered_map<std::string, int> rank;
    // Only words of dictionary B use up a rank, so ranks run from 0 without gaps. If the first
    // three keys are in B, not in B and in B, the first gets 0 and the third gets 1.
    for (const std::string& raw : ReadWordList(paths_.frequencyList)) {
      auto key = MakeWordKey(DecodeUtf8(raw));
      if (!key) continue;
      const std::string k = EncodeUtf8(*key);
      if (allWords_.count(k) && !rank.count(k)) rank.emplace(k, static_cast<int>(rank.size()));
    }
    constexpr int kTop = 5000;

    // The bands must join up and end at kMaxCatalogueLevel. Each end is cut to the real level
    // count: with 25 levels, 11-30 becomes 11-25, and 31-80 runs zero times and gets no row.
    const std::vector<std::pair<int, int>> bounds = {{1, 10},      {11, 30},     {31, 80},      {81, 180},
                                                     {181, 400},   {401, 1000},  {1001, 5000},  {5001, 10000},
                                                     {10001, 22072}};
    std::map<std::string, int> uses;
    double fillSum = 0;
    int occurrences = 0, topOccurrences = 0;
    for (const auto& [first, last] : bounds) {
      RangeFigures r;
      r.first = first;
      r.last = std::min<int>(last, static_cast<int>(main.size()));
      double letters = 0, words = 0, fill = 0;
      int grids = 0;
      for (int n = first; n <= r.last; ++n) {
        const LevelFile* level = main[n - 1];
        if (!level) continue;
        const int l = static_cast<int>(DecodeUtf8(level->letters).size());
        const int w = static_cast<int>(level->words.size());
        // A level count of 0 marks the first level of the band, which sets the minimum directly;
        // the count must therefore go up only after both minimums are taken.
        r.minLetters = r.levels ? std::min(r.minLetters, l) : l;
        r.maxLetters = std::max(r.maxLetters, l);
        r.minWords = r.levels ? std::min(r.minWords, w) : w;
        r.maxWords = std::max(r.maxWords, w);
        letters += l;
        words += w;
        ++r.levels;
        // List boards are kept out of the fill mean, which is divided by the number of grids
        // alone.
        if (level->type == BoardType::List) {
          ++r.listLevels;
        } else {
          ++grids;
          fill += GridFillShare(*level);
        }
        r.hardLevels += items[n - 1]->difficulty == "Hard";
        r.veryHardLevels += items[n - 1]->difficulty == "Very Hard";
      }
      if (r.levels) {
        r.meanLetters = letters / r.levels;
        r.meanWords = words / r.levels;
      }
      if (grids) r.meanFill = fill / grids;
      if (r.levels) f.ranges.push_back(r);
    }
    // Second pass for the totals over all main levels. Unloaded levels are skipped, so their
    // difficulty, reward and tip are not counted either.
    for (size_t n = 0; n < main.size(); ++n) {
      const LevelFile* level = main[n];
      if (!level) continue;
      if (level->type == BoardType::List) {
        ++f.listLevels;
      } else {
        ++f.gridLevels;
        fillSum += GridFillShare(*level);
      }
      bool coins = false;
      for (const LevelWord& w : level->words) {
        coins |= w.awardCoins;
        ++uses[w.word];
        ++occurrences;
        auto it = rank.find(w.word);
        // Ranks start at 0, so the top words are 0 to 4999. A word without a rank still counts as
        // an occurrence and so lowers the share.
        if (it != rank.end() && it->second < kTop) ++topOccurrences;
      }
      f.levelsWithCoins += coins;
      f.hardLevels += items[n]->difficulty == "Hard";
      f.veryHardLevels += items[n]->difficulty == "Very Hard";
      f.rewardLevels += !items[n]->rewarding.empty();
      f.tipLevels += !items[n]->tip.empty();
    }
    f.meanGridFill = f.gridLevels ? fillSum / f.gridLevels : 0;
    f.distinctBoardWords = static_cast<int>(uses.size());
    int distinctTop = 0;
    for (const auto& [word, count] : uses) {
      auto it = rank.find(word);
      if (it != rank.end() && it->second < kTop) ++distinctTop;
    }
    // With fewer ranked words than 5000, the share is taken of those that exist: 600 found among
    // 3000 gives 0.2.
    const int topSize = std::min<int>(kTop, static_cast<int>(rank.size()));
    if (!uses.empty()) f.distinctInTop5000 = static_cast<double>(distinctTop) / uses.size();
    if (occurrences) f.occurrencesInTop5000 = static_cast<double>(topOccurrences) / occurrences;
    if (topSize) f.top5000OnBoards = static_cast<double>(distinctTop) / topSize;
  }

  // A reference, so the paths object has to outlive the checker. CheckContent meets this by
  // finishing the run within one expression.
  const ContentPaths& paths_;
  ContentReport report_;
  std::unordered_set<std::string> boardWords_;  // dictionary A: the words a board may hold
  std::unordered_set<std::string> allWords_;    // dictionary B
  std::unordered_set<std::string> blocked_;
  // Keyed by file name without extension. Being ordered, the map also lists orphans by name.
  std::map<std::string, LoadedLevel> levels_;
  LevelCatalogue catalogue_;
};

}  // namespace

ContentReport CheckContent(const ContentPaths& paths) { return ContentChecker(paths).Run(); }

// Shares are stored as 0 to 1 and multiplied by 100 here, so 0.25 prints as 25.0 %. Each line goes
// through one fixed buffer that snprintf cuts at 255 characters; a longer line needs a larger
// buffer.
std::string FormatFigures(const ContentFigures& f) {
  std::ostringstream out;
  char line[256];
  std::snprintf(line, sizeof line, "levels: %d main (%d grid, %d list), %d daily (Daily), %d daily (DailyB)\n",
                f.mainLevels, f.gridLevels, f.listLevels, f.dailyLevels, f.dailyBLevels);
  out << line;
  std::snprintf(line, sizeof line, "difficulty: %d Hard, %d Very Hard; %d levels with coin words, %d with rewards, %d with tips\n",
                f.hardLevels, f.veryHardLevels, f.levelsWithCoins, f.rewardLevels, f.tipLevels);
  out << line;
  out << "| levels | letters (mean, min-max) | words (mean, min-max) | list | Hard | Very Hard | grid fill |\n";
  out << "|---|---|---|---|---|---|---|\n";
  // Holds only bands with at least one loaded level, because MeasureFigures drops the empty ones.
  for (const RangeFigures& r : f.ranges) {
    std::snprintf(line, sizeof line, "| %d-%d | %.2f (%d-%d) | %.2f (%d-%d) | %d | %d | %d | %.1f %% |\n", r.first, r.last,
                  r.meanLetters, r.minLetters, r.maxLetters, r.meanWords, r.minWords, r.maxWords, r.listLevels,
                  r.hardLevels, r.veryHardLevels, r.meanFill * 100);
    out << line;
  }
  std::snprintf(line, sizeof line, "mean grid fill: %.1f %% of the cells of a grid board hold a letter\n", f.meanGridFill * 100);
  out << line;
  std::snprintf(line, sizeof line,
                "board words: %d distinct; %.1f %% of them are among the 5,000 most frequent words "
                "(%.1f %% of all board-word uses); %.1f %% of those 5,000 appear on a board\n",
                f.distinctBoardWords, f.distinctInTop5000 * 100, f.occurrencesInTop5000 * 100, f.top5000OnBoards * 100);
  out << line;
  std::snprintf(line, sizeof line, "dictionaries: wordsFile %zu words, wordsFileVersionB %zu words\n", f.dictionaryA, f.dictionaryB);
  out << line;
  std::snprintf(line, sizeof line, "houses: A %d houses / %d categories, B %d houses / %d categories\n", f.housesA,
                f.categoriesA, f.housesB, f.categoriesB);
  out << line;
  std::snprintf(line, sizeof line, "level files: %.1f MB\n", f.levelBytes / 1e6);
  out << line;
  return out.str();
}

}  // namespace lettrova::content
