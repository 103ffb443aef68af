// The root data asset: loading and bad data, level rewards, lookups by number, the daily pack and
// category and pack records.
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "engine/core/Log.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelsItem.h"

namespace catalogue_test {
namespace {

using Quillo::LevelsItem;
using Quillo::TypeRewardLevel;

// The type and the number are read independently: "2x booster random" still sets BOOSTER_RANDOM
// although its number is rejected. Text that names no booster ends up as COINS, and an empty text
// means zero coins without a log entry.
TEST(CatalogueLevelReward, TextGivesTypeAndQuantity) {
  struct Case {
    const char* text;
    TypeRewardLevel type;
    int quantity;
    bool logged;
  };
  const Case cases[] = {
      {"5 booster random", TypeRewardLevel::BOOSTER_RANDOM, 5, false},
      {"3 booster target", TypeRewardLevel::BOOSTER_TARGER, 3, false},
      {"120 coins", TypeRewardLevel::COINS, 120, false},
      {"", TypeRewardLevel::COINS, 0, false},
      // Not a number: logged with the level, the quantity stays as it was (7).
      {"viele coins", TypeRewardLevel::COINS, 7, true},
      {"2x booster random", TypeRewardLevel::BOOSTER_RANDOM, 7, true},
      {"nonsense", TypeRewardLevel::COINS, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelsItem item;
    // No reward text contains 42, so finding it in the log proves that the message names the
    // level.
    item.Level = 42;
    // 7 differs from every quantity a valid row expects, so a kept value can't be mistaken for a
    // parsed one.
    item.RewardQuantity = 7;
    item.Rewarding = c.text;
    engine::Log::Capture log;
    item.GetTypeAndQuantity();
    EXPECT_EQ(item.Type, c.type);
    EXPECT_EQ(item.RewardQuantity, c.quantity);
    EXPECT_EQ(log.Contains("42"), c.logged);
  }
}

// Loading fails in two distinct ways, a missing file and a file whose content is no JSON object,
// and each has its own message. After either one the asset must still be usable as an empty one.
TEST(CatalogueLoadAsset, BrokenOrMissingAssetGivesAnEmptyCatalogue) {
  TempAssets assets;
  Quillo::LoadAssetLevel asset;
  {
    engine::Log::Capture log;
    // Nothing has been written to the temporary assets yet, so this is the missing file case. It
    // has to run before the loop creates the file.
    EXPECT_FALSE(asset.Load());
    EXPECT_TRUE(log.Contains("Missing level catalogue asset"));
  }
  // The first two texts don't parse at all. The last two are valid JSON but not objects, and they
  // must be refused with the same message.
  for (const char* text : {"", "{\"plexaroAssetA\":", "[]", "42"}) {
    assets.Write("Data/LoadAssetLevel.json", text);
    engine::Log::Capture log;
    EXPECT_FALSE(asset.Load()) << text;
    EXPECT_TRUE(log.Contains("is not a JSON object")) << text;
    EXPECT_TRUE(asset.assetVerA.empty());
    EXPECT_TRUE(asset.plexaroAssetA.allLevels.empty());
  }
  // A catalogue over an empty asset answers every query with nothing.
  Quillo::LevelCatalogue c;
  // The file still holds "42" from the loop's last pass, so this load fails too. The calls that
  // follow must cope with empty lists and give null results instead of reading a first element.
  EXPECT_FALSE(c.Load());
  c.LoadAssetHouseInfo(false);
  c.CreateCategoryLevelDatas();
  Quillo::CurrentCategory cur = c.GetOrderCategoryCurrent(true, 0);
  EXPECT_EQ(cur.active.packInfo, nullptr);
  EXPECT_EQ(c.FindLevelByGameNumber(1).levelData, nullptr);
}

// One wrong field never fails the whole load: Load returns true, the field keeps its default and
// its neighbours are still read. Broken entries sit next to good ones so that both can be checked.
TEST(CatalogueLoadAsset, WrongFieldTypesAreLoggedAndKeepDefaults) {
  TempAssets assets;
  assets.Write("Data/LoadAssetLevel.json", R"({
    "plexaroAssetA":{"Level_1_3000":[
        {"Level":"eins","File":"k1.json","backgroundIndex":3,"Type":"BOOSTER_TARGER","RewardQuantity":2},
        {"Level":2,"File":"k2.json","TextFile":"k2","Type":9}, "kaputt"],
      "Houses":{}},
    "plexaroAssetB_1":null,
    "assetVerA":[{"packName":"Küche","color":{"r":0.5,"g":1,"b":0,"a":1},"categoryInfos":[
        {"displayName":"Tisch","levelFiles":["k1",null,7],"listLevels":[1,"2",3],"coinsAwarded":"viel"}]}],
    "assetVerB":{}})");
  Quillo::LoadAssetLevel asset;
  engine::Log::Capture log;
  ASSERT_TRUE(asset.Load());
  const auto& items = asset.plexaroAssetA.allLevels;
  // The string "kaputt" still takes up a place as a default item, so the items after a broken
  // entry would keep their index.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Level, 0);
  EXPECT_EQ(items[0].TextFile, "k1");  // derived from File
  EXPECT_EQ(items[0].backgroundIndex, "");
  // The reward type is accepted by name. The number 9 in the second item is no reward type, so
  // that one stays at COINS.
  EXPECT_EQ(items[0].Type, TypeRewardLevel::BOOSTER_TARGER);
  EXPECT_EQ(items[0].RewardQuantity, 2);
  EXPECT_EQ(items[1].Type, TypeRewardLevel::COINS);
  EXPECT_EQ(items[2].File, "");
  EXPECT_TRUE(asset.plexaroAssetA.Houses.empty());
  ASSERT_EQ(asset.assetVerA.size(), 1u);
  const auto& pack = asset.assetVerA[0];
  // Colour parts from 0 to 1 become bytes with rounding: 0.5 * 255 = 127.5, which gives 128.
  // Cutting off the fraction would give 127.
  EXPECT_EQ(pack.color, (engine::Color{128, 255, 0, 255}));
  const auto& cat = pack.categoryInfos[0];
  // Bad file names become empty strings and keep their position, so three entries stay three.
  EXPECT_EQ(cat.levelFiles, (std::vector<std::string>{"k1", "", ""}));
  // Bad level numbers are dropped instead, so "2" disappears and the list gets shorter than its
  // source.
  EXPECT_EQ(cat.listLevels, (std::vector<int>{1, 3}));
  EXPECT_EQ(cat.coinsAwarded, 0);
  EXPECT_TRUE(asset.assetVerB.empty());
  for (const char* fragment : {"\"Level\" is not a whole number", "\"backgroundIndex\" is not a string",
                               "\"Type\" is not a reward type", "Level_1_3000[2] is not an object",
                               "\"coinsAwarded\" is not a whole number", "\"assetVerB\" is not a list"})
    EXPECT_TRUE(log.Contains(fragment)) << fragment;
}

// Variant B can name another variant as the source of its level and daily items, while its houses
// stay separate. An unknown name is logged and leaves B without levels, but the load still
// succeeds.
TEST(CatalogueLoadAsset, VariantBTakesTheLevelItemsOfVariantAOnceNamed) {
  // This is only a fragment without outer braces. Each case joins it with its own variant B to
  // form the complete object.
  const std::string a = R"("plexaroAssetA":{"Level_1_3000":[{"Level":1,"File":"k1.json","Rewarding":"5 coins"}],
      "Daily":[{"Level":1,"File":"d1.json"}],"Houses":[{"Level":1,"File":"house_a.json"}]})";
  struct Case {
    const char* b;
    size_t levels;  // level items variant B ends up with
    const char* logged;
  };
  const Case cases[] = {
      {R"({"levelItemsFrom":"plexaroAssetA","Houses":[{"Level":1,"File":"house_b.json"}]})", 1, nullptr},
      {R"({"levelItemsFrom":"plexaroAssetC","Houses":[{"Level":1,"File":"house_b.json"}]})", 0,
       "no level items \"plexaroAssetC\" to share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    Quillo::LoadAssetLevel asset;
    engine::Log::Capture log;
    ASSERT_TRUE(asset.LoadFromText("{" + a + ",\"plexaroAssetB_1\":" + c.b + "}"));
    // Level items are read through LevelItems, which follows the reference to variant A. The field
    // plexaroAssetB_1 is read directly only for the houses, or after the expansion below.
    const Quillo::PlexaroAssetLevel& b = asset.LevelItems(true);
    ASSERT_EQ(b.allLevels.size(), c.levels);
    // Variant A has one level and one daily item, so a single expected count serves both lists.
    EXPECT_EQ(b.Daily.size(), c.levels);
    if (c.levels) {
      EXPECT_EQ(b.allLevels[0].TextFile, "k1");
      EXPECT_EQ(b.allLevels[0].Rewarding, "5 coins");
    }
    ASSERT_EQ(asset.plexaroAssetB_1.Houses.size(), 1u);  // the house files stay variant B's own
    EXPECT_EQ(asset.plexaroAssetB_1.Houses[0].TextFile, "house_b");
    EXPECT_EQ(asset.plexaroAssetA.Houses[0].TextFile, "house_a");
    if (c.logged) EXPECT_TRUE(log.Contains(c.logged));
    // Authoring works on whole variants: B then holds its own copy.
    asset.ExpandSharedLevelItems();
    // With the unknown name there is nothing to copy, so the expansion leaves B's list at 0.
    EXPECT_EQ(asset.plexaroAssetB_1.allLevels.size(), c.levels);
  }
}

// The flag picks the pack list of variant A or B, and the same level number can stand at different
// places in them. Level 5 is the second level of the third category in A, but the fifth level of
// the first category in B.
TEST_F(CatalogueFixture, LevelDataByLevelScansTheChosenPackList) {
  std::optional<Quillo::LevelData> a = catalogue.loadAssetLevel.GetLevelDataByLevel(5, false);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->levelFileContents, "k5");
  EXPECT_EQ(a->Difficulty, "Very Hard");
  EXPECT_EQ(a->backgroundIndex, "bg_5");
  EXPECT_EQ(a->PackIndex, 0);
  EXPECT_EQ(a->CategoryIndex, 2);
  EXPECT_EQ(a->LevelIndex, 1);
  // This lookup fills in the three indices but leaves the running numbers at 0.
  EXPECT_EQ(a->GameLevelNumber + a->PackLevelNumber + a->CategoryLevelNumber, 0);
  EXPECT_EQ(a->Id(), "id_k5");

  std::optional<Quillo::LevelData> b = catalogue.loadAssetLevel.GetLevelDataByLevel(5, true);
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->CategoryIndex, 0);
  EXPECT_EQ(b->LevelIndex, 4);
  // Numbers that no category lists give an empty optional, and zero and negative numbers are no
  // exception.
  for (int n : {0, 9, -3}) EXPECT_FALSE(catalogue.loadAssetLevel.GetLevelDataByLevel(n, false)) << n;
}

// A pack built from a single level item gets a fixed name and colour, and one category with one
// level. Its numbers and indices all stay at 0.
TEST_F(CatalogueFixture, DailyPackHoldsOneUnnumberedLevel) {
  const LevelsItem& item = catalogue.PlexaroAsset(false).Daily.at(0);
  Quillo::HouseBuilding daily(item);
  EXPECT_EQ(daily.packName, "Daily Game");
  EXPECT_EQ(daily.color, (engine::Color{97, 201, 49, 255}));
  ASSERT_EQ(daily.categoryInfos.size(), 1u);
  const Quillo::CategoryInfo& cat = daily.categoryInfos[0];
  EXPECT_EQ(cat.levelFiles, (std::vector<std::string>{"daily_0001"}));
  EXPECT_EQ(cat.listBackground, (std::vector<std::string>{"bg_3"}));
  EXPECT_EQ(cat.listTips, (std::vector<std::string>{"Tagestipp"}));
  EXPECT_EQ(cat.listDifficults, (std::vector<std::string>{"Hard"}));
  ASSERT_EQ(cat.LevelDatas.size(), 1u);
  const Quillo::LevelData& level = cat.LevelDatas[0];
  EXPECT_EQ(level.levelFileContents, "daily_0001");
  EXPECT_EQ(level.Background(), "Backgrounds/bg_3");
  // Tip and difficulty are held only in the category's lists. The level record gets the background
  // but leaves these two empty.
  EXPECT_EQ(level.Tip, "");
  EXPECT_EQ(level.Difficulty, "");
  EXPECT_EQ(level.GameLevelNumber + level.PackLevelNumber + level.CategoryLevelNumber + level.PackIndex +
                level.CategoryIndex + level.LevelIndex,
            0);
  EXPECT_EQ(level.Id(), "id_daily_0001");
}

// A pack takes its start from its first category and its end from its last one. The kitchen
// therefore starts at 0 although its second category starts at level 1, and it ends at 5, right
// before the next pack's 6.
TEST_F(CatalogueFixture, CategoryAndPackRecords) {
  const auto& kitchen = catalogue.PackInfos()[0];
  EXPECT_EQ(kitchen.color, Quillo::HouseBuilding::kPackGreen);
  EXPECT_EQ(kitchen.LevelStart(), 0);  // its first category is empty
  EXPECT_EQ(kitchen.LevelEnd(), 5);
  EXPECT_EQ(catalogue.PackInfos()[1].LevelStart(), 6);
  const Quillo::CategoryInfo& table = kitchen.categoryInfos[1];
  EXPECT_EQ(table.LevelStart(), 1);
  EXPECT_EQ(table.LevelEnd(), 3);
  EXPECT_EQ(table.CurrentPackName, "Küche");
  EXPECT_EQ(table.LocalPosition, (Quillo::Vec3{1.5f, -2.f, 0.f}));
  // The pack name is lower-cased for the folder, including the umlaut-bearing word, while the
  // category name keeps its capital.
  EXPECT_EQ(table.FurnitureSpritePath(), "HouseImage/küche/Tisch");

  // A category without levels or pack reports 0 as its start, and its sprite path is an empty
  // optional with a log entry, not a half-built path.
  Quillo::CategoryInfo bare;
  EXPECT_EQ(bare.LevelStart(), 0);
  EXPECT_EQ(Quillo::HouseBuilding{}.LevelEnd(), 0);
  engine::Log::Capture log;
  EXPECT_FALSE(bare.FurnitureSpritePath().has_value());
  EXPECT_TRUE(log.Contains("null sprite furniture"));
  // The numbers are separated by blanks alone here, and fractions and signs are kept.
  EXPECT_EQ(Quillo::CategoryInfo::ParseVector3("(3 4.5 -1)"), (Quillo::Vec3{3.f, 4.5f, -1.f}));
}

}  // namespace
}  // namespace catalogue_test
