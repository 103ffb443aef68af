#pragma once
// The level catalogue as authored: level items, house (pack) files and the root data asset
// "Data/LoadAssetLevel.json". JSON keys are the field names, in declaration order.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova::content {

/// Number of range lists of a level-item asset (levels 1–3000, 3001–6000, … 24001–27000).
inline constexpr int kRangeListCount = 9;
/// Levels per range list.
inline constexpr int kRangeListSize = 3000;
/// Game level numbers above this are left out of the pack lists.
inline constexpr int kMaxCatalogueLevel = 22072;

/// Field names of the nine range lists, in order.
extern const std::array<const char*, kRangeListCount> kRangeListNames;

/// One shipped file (a house file): 1-based position, file name with ".json", asset name.
struct FileItem {
  int level = 0;
  std::string file;
  std::string textFile;
};

/// Metadata of one level: its file, background, tip, difficulty and reward.
struct LevelItem {
  int level = 0;
  std::string file;
  std::string textFile;
  std::string backgroundIndex;
  std::string tip;
  std::string difficulty;
  std::string rewarding;  // "" or "N coins", "N booster random", "N booster target"
  int type = 0;           // 0 coins, 1 booster random, 2 booster target
  int rewardQuantity = 0;
  bool operator==(const LevelItem&) const = default;
};

/// One category (one furniture step of a house).
struct CategoryEntry {
  std::string displayName;
  std::vector<std::string> furniture;
  int coinsAwarded = 0;
  std::vector<std::string> levelFiles;
  std::vector<int> listLevels;
  std::vector<std::string> listTips;
  std::vector<std::string> listDifficults;
  std::vector<std::string> listBackground;
  std::string localPosition;
  std::string textBefore;
  std::string textAfter;
  std::string currentPackName;  // set when the pack list is built
};

/// RGBA colour with 0–255 components.
struct Rgba {
  int r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
};

/// The colour every built pack gets.
inline constexpr Rgba kPackGreen{97, 201, 49, 255};

/// One pack, which is also one house.
struct House {
  std::string packName;
  std::string name;
  Rgba color;
  std::string background;
  std::string screenShotFullHouse;
  std::string iconFullHouse;
  std::string land;
  std::vector<CategoryEntry> categoryInfos;
};

/// One level-item asset (variant A or B).
struct LevelItemAsset {
  std::array<std::vector<LevelItem>, kRangeListCount> ranges;
  std::vector<LevelItem> daily;
  std::vector<LevelItem> dailyB;
  std::vector<FileItem> houses;
  FileItem house1VerB;
  std::vector<LevelItem> allLevels;  // empty in the shipped file: the loader concatenates `ranges`
};

/// The root data asset. When both variants list the same level items, the file carries them once:
/// `plexaroAssetB_1` then holds {"levelItemsFrom": "plexaroAssetA", "Houses", "house1VerB"}.
struct LevelCatalogue {
  LevelItemAsset plexaroAssetA;
  LevelItemAsset plexaroAssetB_1;
  std::vector<House> assetVerA;
  std::vector<House> assetVerB;
};

/// Splits a reward text into type and quantity as the game does; "" gives type 0, quantity 0.
/// Returns false when the text is not empty and not one of the three forms.
bool ParseRewarding(std::string_view rewarding, int& type, int& quantity);

/// JSON text of a house file as authored (no built fields).
std::string HouseFileToJson(const House& house);

/// Parses a house file; on failure returns nothing and writes the reason to `error`.
std::optional<House> ParseHouseFile(std::string_view text, std::string* error);

/// Compact JSON text of the root data asset.
std::string CatalogueToJson(const LevelCatalogue& catalogue);

/// Parses the root data asset, checking key names and order; on failure returns nothing.
std::optional<LevelCatalogue> ParseCatalogue(std::string_view text, std::string* error);

}  // namespace lettrova::content
