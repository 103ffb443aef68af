// Level numbering at start-up, variant choice, level lookup by number and the shipped catalogue.
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Paths.h"

namespace catalogue_test {
namespace {

using Quillo::LevelData;

// Each level carries three numbers that start at 1. The game number runs through the whole
// catalogue, the pack number restarts with each pack and the category number with each category.
// The three indices start at 0 and give the place in the lists.
TEST_F(CatalogueFixture, NumbersRunAcrossCategoriesAndPacks) {
  struct Row {
    const char* file;
    int game, pack, category, packIndex, categoryIndex, levelIndex;
  };
  // The kitchen starts with an empty category, so its levels sit in categories 1 and 2.
  const Row rows[] = {{"k1", 1, 1, 1, 0, 1, 0}, {"k2", 2, 2, 2, 0, 1, 1}, {"k3", 3, 3, 3, 0, 1, 2},
                      {"k4", 4, 4, 1, 0, 2, 0}, {"k5", 5, 5, 2, 0, 2, 1}, {"b1", 6, 1, 1, 1, 0, 0},
                      {"b2", 7, 2, 2, 1, 0, 1}, {"b3", 8, 3, 1, 1, 1, 0}};
  EXPECT_EQ(catalogue.LevelCount(), 8);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    // For k4 this gives game and pack number 4 but category number 1, since it opens the kitchen's
    // category 2. For b3 the numbers are 8, 3 and 1.
    const LevelData* l = catalogue.GetLevelData(r.packIndex, r.categoryIndex, r.levelIndex);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->levelFileContents, r.file);
    EXPECT_EQ(l->GameLevelNumber, r.game);
    EXPECT_EQ(l->PackLevelNumber, r.pack);
    EXPECT_EQ(l->CategoryLevelNumber, r.category);
    EXPECT_EQ(l->PackIndex, r.packIndex);
    EXPECT_EQ(l->CategoryIndex, r.categoryIndex);
    EXPECT_EQ(l->LevelIndex, r.levelIndex);
    // Numbering stores the file name without opening the file.
    EXPECT_FALSE(l->isLoaded);
  }
  // Metadata comes from the parallel lists.
  const LevelData& k1 = Level(1);
  // The name keeps its ending here; it is cut off when Background builds the path.
  EXPECT_EQ(k1.backgroundIndex, "bg_1.png");
  EXPECT_EQ(k1.Tip, "Tipp eins");
  EXPECT_EQ(Level(3).Difficulty, "Hard");
}

// Start-up must read the one catalogue file and nothing else, because opening thousands of level
// files would make it slow. A level's own file is read once, when its contents are first needed.
TEST_F(CatalogueFixture, StartUpOpensNoLevelFileAndALevelParsesOnce) {
  Quillo::LevelCatalogue fresh;
  // The fixture has already loaded its own catalogue, and those reads must not be counted.
  engine::Assets::ResetLoadCount();
  ASSERT_TRUE(fresh.Load());
  fresh.LoadAssetHouseInfo(false);
  fresh.CreateCategoryLevelDatas();
  // Finding the current category works on numbers and file names, so this step must not open a
  // level either.
  fresh.GetOrderCategoryCurrent(true, 0);
  EXPECT_EQ(engine::Assets::LoadCount(), 1);
  ASSERT_EQ(engine::Assets::LoadedPaths().size(), 1u);
  EXPECT_EQ(engine::Assets::LoadedPaths()[0], "Data/LoadAssetLevel.json");

  const LevelData* first = fresh.FindLevelByGameNumber(1).levelData;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Id(), "id_k1");
  EXPECT_EQ(first->Words().size(), 1u);
  EXPECT_EQ(first->Letters(), "ABC");
  // Id caused the second read. Words and Letters then used the parsed level, otherwise the count
  // would be higher.
  EXPECT_EQ(engine::Assets::LoadCount(), 2);
  EXPECT_EQ(engine::Assets::LoadedPaths().back(), "Levels/k1.json");
}

TEST_F(CatalogueFixture, VariantsChoosePackListAndLevelItemsIndependently) {
  // SetUp chose variant A, so this also shows that a later choice replaces it.
  // CreateCategoryLevelDatas has to run again afterwards, because the levels are built for the
  // chosen pack list.
  catalogue.LoadAssetHouseInfo(true);
  catalogue.CreateCategoryLevelDatas();
  ASSERT_EQ(catalogue.PackInfos().size(), 2u);
  ASSERT_EQ(catalogue.PackInfos()[0].categoryInfos.size(), 1u);
  EXPECT_EQ(catalogue.PackInfos()[0].categoryInfos[0].LevelDatas.size(), 5u);
  // Variant B has a single bath category with levels 6, 7 and 8, so level 8 is the third of its
  // pack.
  EXPECT_EQ(catalogue.FindLevelByGameNumber(8).levelData->PackLevelNumber, 3);
  EXPECT_EQ(catalogue.LevelCount(), 8);

  // The file leaves allLevels empty; the loader concatenates the range lists.
  for (bool b : {false, true}) {
    const auto& all = catalogue.PlexaroAsset(b).AllLevels();
    // Five items from the first range and three from the second make eight, so index 5 is b1, the
    // first of the second range.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[5].TextFile, "b1");
  }
  // Variant B packs are active here, yet the level items of both variants can be read. The
  // argument picks the items, not the earlier choice of packs.
  EXPECT_EQ(catalogue.PlexaroAsset(false).allLevels[0].Rewarding, "5 coins");
  EXPECT_EQ(catalogue.PlexaroAsset(true).allLevels[0].Rewarding, "50 coins");
}

// A category entry without a file name is reported but keeps its number. Dropping it would shift
// the levels behind it, and a player's saved progress by number would then point to other levels.
TEST(CatalogueNumbering, NullFileNameIsLoggedAndTheLevelKept) {
  Quillo::LevelCatalogue c;
  Quillo::HouseBuilding pack;
  Quillo::CategoryInfo cat;
  cat.displayName = "Spiegel";
  // The other parallel lists stay empty, so numbering must also cope with lists shorter than
  // levelFiles.
  cat.levelFiles = {"a", "", "c"};
  pack.categoryInfos = {cat};
  c.loadAssetLevel.assetVerA = {pack};
  c.LoadAssetHouseInfo(false);
  // The message comes from the numbering step, so the capture has to start before it.
  engine::Log::Capture log;
  c.CreateCategoryLevelDatas();
  EXPECT_TRUE(log.Contains("Null level file in category: Spiegel"));
  ASSERT_EQ(c.LevelCount(), 3);
  const LevelData* broken = c.FindLevelByGameNumber(2).levelData;
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->Words().empty());  // nothing to load; no crash
  // "c" is still number 3 and has not moved up to 2.
  EXPECT_EQ(c.FindLevelByGameNumber(3).levelData->levelFileContents, "c");
}

TEST_F(CatalogueFixture, LookupsOutsideTheCatalogueGiveNothing) {
  // Each triple breaks one index: there are two packs and three kitchen categories, {0, 0, 0} asks
  // for a level in the empty category, {0, 1, 3} goes one past the three levels of the table, and
  // {1, 1, 1} one past the single level of its category.
  const int bad[][3] = {{-1, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, -1, 0}, {0, 0, 0}, {0, 1, 3}, {1, 1, 1}};
  for (const auto& b : bad) EXPECT_EQ(catalogue.GetLevelData(b[0], b[1], b[2]), nullptr) << b[0] << b[1] << b[2];
  // Valid game numbers run from 1 to 8, so 0 and 9 lie just outside.
  for (int n : {-1, 0, 9, 100}) EXPECT_EQ(catalogue.FindLevelByGameNumber(n).levelData, nullptr) << n;

  Quillo::ActiveLevel l4 = catalogue.FindLevelByGameNumber(4);
  ASSERT_NE(l4.levelData, nullptr);
  EXPECT_EQ(l4.packInfo, &catalogue.PackInfos()[0]);
  EXPECT_EQ(l4.categoryInfo, &catalogue.PackInfos()[0].categoryInfos[2]);
  EXPECT_EQ(l4.levelData->levelFileContents, "k4");
  // The empty category counts in both values, so the chair has index 2 of 3.
  EXPECT_EQ(l4.IndexCategory(), 2);
  EXPECT_EQ(l4.TotalCategory(), 3);
  EXPECT_EQ(l4.TotalLevel(), 2);
  // IndexLevel takes the last completed number. Level 5 follows 4 and is the second level of this
  // category, which gives index 1.
  EXPECT_EQ(l4.IndexLevel(4), 1);  // level 5 is next
}

// Runs the start-up steps on the shipped catalogue for both variants and walks the packs in order,
// so a gap, a repeat or an empty file name stops the test at the first level concerned.
TEST(CatalogueShipped, EveryShippedLevelIsNumberedWithoutGaps) {
  engine::Paths::SetAssetDir("");
  if (!engine::Assets::Exists(Quillo::LoadAssetLevel::kAssetPath)) GTEST_SKIP() << "catalogue not generated yet";
  Quillo::LevelCatalogue c;
  engine::Assets::ResetLoadCount();
  ASSERT_TRUE(c.Load());
  for (bool variantB : {false, true}) {
    SCOPED_TRACE(variantB ? "B" : "A");
    c.LoadAssetHouseInfo(variantB);
    c.CreateCategoryLevelDatas();
    EXPECT_GE(c.LevelCount(), 22072);
    int expected = 0;
    for (const auto& pack : c.PackInfos())
      for (const auto& cat : pack.categoryInfos)
        for (const auto& level : cat.LevelDatas) {
          // The counter goes up inside the check, so it holds the number that this level must
          // have.
          ASSERT_EQ(level.GameLevelNumber, ++expected);
          ASSERT_FALSE(level.levelFileContents.empty()) << "level " << expected;
        }
    EXPECT_EQ(expected, c.LevelCount());
    // There may be more level items than numbered levels, as an item need not be listed in a
    // category, but never fewer.
    EXPECT_GE(c.PlexaroAsset(variantB).AllLevels().size(), size_t(c.LevelCount()));
  }
  // Both variants come from a single read. This check must stay before the two below, which open
  // level files and would raise the count.
  EXPECT_EQ(engine::Assets::LoadCount(), 1);
  // The first and the last level parse.
  EXPECT_FALSE(c.FindLevelByGameNumber(1).levelData->Words().empty());
  EXPECT_FALSE(c.FindLevelByGameNumber(c.LevelCount()).levelData->Words().empty());
}

}  // namespace
}  // namespace catalogue_test

namespace catalogue_test {
namespace {

// The shipped items carry both the reward text and the type and quantity made from it. Parsing the
// text again must give the same values, or the catalogue and the parser have drifted apart.
TEST(CatalogueShipped, ShippedRewardsReadAsTheGameParsesThem) {
  engine::Paths::SetAssetDir("");
  if (!engine::Assets::Exists(Quillo::LoadAssetLevel::kAssetPath)) GTEST_SKIP() << "catalogue not generated yet";
  Quillo::LevelCatalogue c;
  ASSERT_TRUE(c.Load());
  engine::Log::Capture log;
  int rewarded = 0;
  for (bool variantB : {false, true}) {
    for (const Quillo::LevelsItem& shipped : c.PlexaroAsset(variantB).AllLevels()) {
      // GetTypeAndQuantity writes its results into the item, so it works on a copy and the shipped
      // values stay available for comparison.
      Quillo::LevelsItem parsed = shipped;
      parsed.GetTypeAndQuantity();
      ASSERT_EQ(parsed.Type, shipped.Type) << shipped.TextFile << " \"" << shipped.Rewarding << "\"";
      ASSERT_EQ(parsed.RewardQuantity, shipped.RewardQuantity) << shipped.TextFile;
      // The comparison adds 1 for an item with a reward, so this counts items and not the
      // quantities.
      rewarded += shipped.RewardQuantity > 0;
    }
  }
  // Makes sure that some rewards were compared; a catalogue without any would otherwise pass
  // unnoticed.
  EXPECT_GT(rewarded, 0);
  // The capture began after Load, so a line here would come from reading the rewards.
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace catalogue_test
