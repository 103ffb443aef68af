// The authoring step that builds the pack lists, on the fixture and on the shipped assets.
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/puzzle/catalogue/CatalogueAuthoring.h"

namespace catalogue_test {
namespace {

namespace authoring = Quillo::CatalogueAuthoring;

// Checks that PrepareLevelItems works out the derived fields of an asset from its authored ones.
// The asset is first put into a wrong state, with an empty total list and bad text names, so the
// expectations can hold only if the step really filled both in again.
TEST(CatalogueAuthoring, PreparesLevelItems) {
  Quillo::PlexaroAssetLevel asset = MakeCatalogue().plexaroAssetA;
  // MakeCatalogue has already joined the ranges, so without this clear a step that never built the
  // list would still show eight entries.
  asset.allLevels.clear();
  // RangeLists yields pointers, so the marker is written into the asset's own lists and not into
  // copies.
  for (auto* list : asset.RangeLists())
    for (auto& item : *list) item.TextFile = "stale";
  engine::Log::Capture log;
  authoring::PrepareLevelItems(asset);
  EXPECT_TRUE(log.Contains("All levels: 8"));
  ASSERT_EQ(asset.allLevels.size(), 8u);
  // Positions restart in every list.
  EXPECT_EQ(asset.Level_3001_6000[1].Level, 2);
  // Index 6 is past the five items of the first range, so it is the second item of the next one,
  // b2. Its reward text "1 booster target" gives the type and the quantity 1, while "5 coins" on
  // k1 gives 5.
  EXPECT_EQ(asset.allLevels[6].TextFile, "b2");
  EXPECT_EQ(asset.allLevels[6].Type, Quillo::TypeRewardLevel::BOOSTER_TARGER);
  EXPECT_EQ(asset.allLevels[6].RewardQuantity, 1);
  EXPECT_EQ(asset.allLevels[0].RewardQuantity, 5);
  EXPECT_EQ(asset.Daily[0].Level, 1);
  EXPECT_EQ(asset.Houses[1].Level, 2);
  EXPECT_EQ(asset.Houses[1].TextFile, "bad");
  // The alternative first house keeps the File of the ordinary one. Its TextFile alone gets the
  // suffix, and that name decides which house file is read.
  EXPECT_EQ(asset.house1VerB.File, "kueche.json");
  EXPECT_EQ(asset.house1VerB.TextFile, "kueche_B");
}

TEST(CatalogueAuthoring, RebuildsTheFixturePackListsFromHouseFiles) {
  TempAssets assets;
  const Quillo::LoadAssetLevel expected = MakeCatalogue();
  WriteCatalogue(assets, expected);
  Quillo::LoadAssetLevel built;
  ASSERT_TRUE(built.Load());
  // Load has filled both lists from the written JSON. They are emptied so that the comparison
  // below sees rebuilt packs and not loaded ones.
  built.assetVerA.clear();
  built.assetVerB.clear();
  authoring::BuildPackLists(built);
  EXPECT_EQ(authoring::ComparePackLists(expected.assetVerA, built.assetVerA), std::vector<std::string>{});
  EXPECT_EQ(authoring::ComparePackLists(expected.assetVerB, built.assetVerB), std::vector<std::string>{});
  EXPECT_EQ(built.assetVerA[0].categoryInfos[1].CurrentPackName, "Küche");

  // The text round trip the tool performs leaves the shipped form unchanged.
  const std::string text = *engine::Assets::ReadText("Data/LoadAssetLevel.json");
  // The text supplies the level items, but house files are still read from the asset folder. The
  // same text can therefore give another result once a house file changes, which the last step of
  // this test uses.
  authoring::RebuildResult result = authoring::RebuildCatalogueText(text);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.errors, 0);
  EXPECT_EQ(result.packsA, 2u);
  EXPECT_EQ(authoring::ComparePackListTexts(text, result.text), std::vector<std::string>{});

  // A changed house file shows up as a difference.
  assets.Write("Houses/bad.json", R"({"packName":"Bad","categoryInfos":[{"displayName":"Wanne","listLevels":[6]}]})");
  std::vector<std::string> diffs = authoring::ComparePackListTexts(text, authoring::RebuildCatalogueText(text).text);
  EXPECT_FALSE(diffs.empty());
}

TEST(CatalogueAuthoring, SkipsUnshippedNumbersAndReportsDamagedFiles) {
  TempAssets assets;
  Quillo::LoadAssetLevel catalogue = MakeCatalogue();
  WriteCatalogue(assets, catalogue);
  assets.Write("Houses/kueche.json",
               R"({"packName":"Küche","categoryInfos":[{"displayName":"Tisch","listLevels":[1,22073,99]}]})");
  // The length must be given: built from the bare literal, the string would end at the first NUL.
  // The JSON part has 11 characters and four NULs follow, which makes 15.
  assets.Write("Levels/k1.json", std::string("{\"id\":\"k1\"}\0\0\0\0", 15));
  Quillo::PlexaroAssetLevel& items = catalogue.plexaroAssetA;
  Quillo::ItemDataBase missing;
  missing.File = "fehlt.json";
  // The extra house has to be added before PrepareLevelItems, which derives the text name "fehlt"
  // that the log message shows.
  items.Houses.push_back(missing);
  authoring::PrepareLevelItems(items);

  engine::Log::Capture log;
  std::vector<Quillo::HouseBuilding> packs = authoring::BuildPackList(items);
  ASSERT_EQ(packs.size(), 2u);  // the missing house is left out
  const Quillo::CategoryInfo& table = packs[0].categoryInfos[0];
  EXPECT_EQ(table.levelFiles, std::vector<std::string>{"k1"});  // damaged but kept; 22073 and 99 left out
  // The authored numbers stay complete although levelFiles has shrunk to one entry, so after a
  // skip a position in one list no longer matches the same position in the other.
  EXPECT_EQ(table.listLevels, (std::vector<int>{1, 22073, 99}));
  EXPECT_EQ(packs[0].color, Quillo::HouseBuilding::kPackGreen);
  EXPECT_TRUE(log.Contains("Damaged level file (NUL characters) at level 1, file k1.json"));
  EXPECT_TRUE(log.Contains("no level item for level 99"));
  // Both numbers lack a level item, yet 99 is reported and 22073 is passed over silently.
  EXPECT_FALSE(log.Contains("22073"));
  EXPECT_TRUE(log.Contains("Missing house file: Houses/fehlt"));

  // The first pack can come from its alternative file.
  assets.Write("Houses/kueche_B.json", R"({"packName":"Küche B","categoryInfos":[]})");
  // This relies on house1VerB having been set by PrepareLevelItems above.
  packs = authoring::BuildPackList(items, {.useHouse1VerB = true, .checkLevelFiles = false});
  EXPECT_EQ(packs[0].packName, "Küche B");
}

TEST(CatalogueShipped, ToolReproducesTheShippedPackLists) {
  engine::Paths::SetAssetDir("");
  std::optional<std::string> text;
  // A catalogue that is absent and one that cannot be read both leave `text` empty, so either way
  // the test is skipped and does not fail.
  if (engine::Assets::Exists(Quillo::LoadAssetLevel::kAssetPath)) text = engine::Assets::ReadText(Quillo::LoadAssetLevel::kAssetPath);
  if (!text) GTEST_SKIP() << "catalogue not generated yet";
  authoring::RebuildResult result = authoring::RebuildCatalogueText(*text);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.errors, 0);
  // Without packs on both sides the comparison below could pass with nothing compared.
  EXPECT_GT(result.packsA, 0u);
  EXPECT_GT(result.packsB, 0u);
  EXPECT_EQ(authoring::ComparePackListTexts(*text, result.text), std::vector<std::string>{});
}

}  // namespace
}  // namespace catalogue_test
