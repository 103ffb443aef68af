// Current category, next level, lock and completion rules and the id lookups of the catalogue.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "catalogue_fixture.h"

namespace catalogue_test {
namespace {

using Quillo::CategoryInfo;
using Quillo::HouseBuilding;

// GetOrderCategoryCurrent receives the number of the last completed level and walks the packs to
// the category that holds the next one. The fixture has levels 1 to 3 and 4 to 5 in the kitchen,
// after an empty category, and 6 to 7 and 8 in the bath.
TEST_F(CatalogueFixture, CurrentCategoryFollowsTheLastCompletedLevel) {
  struct Row {
    int lastCompleted, pack, category, nextIndex, lastIndex;
  };
  // With 3 completed, level 4 is next. It is the first of two levels in the kitchen's category 2,
  // which gives next index 0 and last index 1. A number far beyond the catalogue ends like 8 does.
  const Row rows[] = {
      {0, 0, 1, 0, 2},    // a new player: the first non-empty category
      {2, 0, 1, 2, 2},    // third level of the category
      {3, 0, 2, 0, 1},    // across a category boundary
      {5, 1, 0, 0, 1},    // across a pack boundary
      {7, 1, 1, 0, 0},    // the last level is next
      {8, 1, 1, 0, 0},    // everything done: the last category, values 0 and 0
      {500, 1, 1, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lastCompleted);
    Quillo::CurrentCategory cur = catalogue.GetOrderCategoryCurrent(false, r.lastCompleted);
    EXPECT_EQ(PackIndexOf(cur.active.packInfo), r.pack);
    EXPECT_EQ(cur.active.IndexCategory(), r.category);
    // The result names a category and an index but no level, so a caller has to pick the level
    // from nextLevelIndex.
    EXPECT_EQ(cur.active.levelData, nullptr);
    EXPECT_EQ(cur.nextLevelIndex, r.nextIndex);
    EXPECT_EQ(cur.lastLevelIndex, r.lastIndex);
  }
  // The walk rewrites every visited category's index.
  catalogue.PackInfos()[1].categoryInfos[1].IndexCategory = 42;
  // With all levels completed the walk reaches the last category, so the wrong index planted there
  // has to be replaced by its real position.
  catalogue.GetOrderCategoryCurrent(false, 8);
  EXPECT_EQ(catalogue.PackInfos()[1].categoryInfos[1].IndexCategory, 1);
}

TEST_F(CatalogueFixture, NotifyingSetsInGameAndRaisesLoadDataDone) {
  std::vector<std::pair<int, int>> raised;
  // The signal belongs to the class and not to one catalogue, so the connection must not outlive
  // this test. It is declared after `raised`, which its handler refers to, and is therefore
  // destroyed first.
  engine::ScopedConnection c = Quillo::LevelCatalogue::OnLoadDataDone.Connect(
      [&](int next, int last) { raised.emplace_back(next, last); });
  int inGameCalls = 0;
  // True adds 1 and false adds 100, so a final total of 1 proves a single call with true.
  catalogue.SetIsInGame = [&](bool v) { inGameCalls += v ? 1 : 100; };

  catalogue.GetOrderCategoryCurrent(false, 4);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(inGameCalls, 0);
  catalogue.GetOrderCategoryCurrent(true, 4);
  ASSERT_EQ(raised.size(), 1u);
  // After level 4 comes level 5, the second and last of its category, so both indices are 1.
  EXPECT_EQ(raised[0], std::make_pair(1, 1));
  EXPECT_EQ(inGameCalls, 1);
}

TEST_F(CatalogueFixture, NextLevelCrossesCategoryAndPackBoundaries) {
  struct Row {
    int from;
    bool found;
    int pack, category, levelIndex;
  };
  const Row rows[] = {{1, true, 0, 1, 1}, {3, true, 0, 2, 0}, {5, true, 1, 0, 0}, {7, true, 1, 1, 0},
                      {8, false, -1, -1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    HouseBuilding* pack = nullptr;
    CategoryInfo* category = nullptr;
    int index = -5;
    EXPECT_EQ(catalogue.GetNextLevel(Level(r.from), pack, category, index), r.found);
    // When there is no next level just the return value counts; the output arguments are not
    // checked.
    if (!r.found) continue;
    EXPECT_EQ(PackIndexOf(pack), r.pack);
    ASSERT_NE(category, nullptr);
    // Comparing addresses shows that the result points into the catalogue's own list and is not a
    // copy.
    EXPECT_EQ(category, &catalogue.PackInfos()[size_t(r.pack)].categoryInfos[size_t(r.category)]);
    EXPECT_EQ(index, r.levelIndex);
    EXPECT_EQ(category->LevelDatas[size_t(index)].GameLevelNumber, r.from + 1);
  }
}

TEST_F(CatalogueFixture, LockAndCompletionRules) {
  // L is the number of the last completed level. With 3, level 4 is the next to play: open under
  // the normal rule but locked under the ignore-debug rule.
  const int L = 3;
  // Level by level: L+1 playable, L+2 locked; the ignore-debug rule already locks L+1.
  struct Row {
    int level;
    bool locked, lockedIgnoreDebug, completed;
  };
  const Row rows[] = {{1, false, false, true}, {3, false, false, true}, {4, false, true, false},
                      {5, true, true, false}, {8, true, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(catalogue.IsLevelLocked(Level(r.level), L), r.locked);
    EXPECT_EQ(catalogue.IsLevelLockedIgnoreDebug(Level(r.level), L), r.lockedIgnoreDebug);
    EXPECT_EQ(catalogue.IsLevelCompleted(Level(r.level), L), r.completed);
  }
  const auto& kitchen = catalogue.PackInfos()[0];
  const auto& bath = catalogue.PackInfos()[1];
  const CategoryInfo& empty = kitchen.categoryInfos[0];
  const CategoryInfo& table = kitchen.categoryInfos[1];
  const CategoryInfo& chair = kitchen.categoryInfos[2];
  // A category's lock follows its first level. The chair starts at 4, so it is open once 3 is
  // completed and locked at 2, and the ignore-debug rule locks it even at 3.
  EXPECT_FALSE(catalogue.IsCategoryLocked(chair, L));
  EXPECT_TRUE(catalogue.IsCategoryLocked(chair, 2));
  EXPECT_TRUE(catalogue.IsCategoryLockedIgnoreDebug(chair, L));
  // With no level to test, an empty category is never locked, but it does not count as completed
  // either, however high the progress.
  EXPECT_FALSE(catalogue.IsCategoryLocked(empty, 0));
  EXPECT_FALSE(catalogue.IsCategoryLockedIgnoreDebug(empty, 0));
  EXPECT_FALSE(catalogue.IsCategoryCompleted(empty, 100));
  EXPECT_TRUE(catalogue.IsCategoryCompleted(table, L));
  EXPECT_FALSE(catalogue.IsCategoryCompleted(chair, 4));
  // The bath starts at level 6, so it opens when 5 is completed, and the ignore-debug rule still
  // holds it locked then.
  EXPECT_TRUE(catalogue.IsPackLocked(bath, L));
  EXPECT_FALSE(catalogue.IsPackLocked(bath, 5));
  EXPECT_TRUE(catalogue.IsPackLockedIgnoreDebug(bath, 5));
  // The kitchen's first category is empty, so its lock rules see no level.
  EXPECT_FALSE(catalogue.IsPackLocked(kitchen, 0));
  EXPECT_FALSE(catalogue.IsPackCompleted(kitchen, 4));
  // Completion looks at level 5, the kitchen's last. The empty category in front must not block
  // it, although on its own that category is not completed.
  EXPECT_TRUE(catalogue.IsPackCompleted(kitchen, 5));
  EXPECT_FALSE(catalogue.IsLastLevelInGameCompleted(7));
  EXPECT_TRUE(catalogue.IsLastLevelInGameCompleted(8));

  // A pack without categories gives the rules nothing to index, and they must answer false without
  // touching a first or last category.
  const HouseBuilding noCategories;
  EXPECT_FALSE(catalogue.IsPackLocked(noCategories, 0));
  EXPECT_FALSE(catalogue.IsPackLockedIgnoreDebug(noCategories, 0));
  EXPECT_FALSE(catalogue.IsPackCompleted(noCategories, 100));

  // The switch opens the normal rules but leaves the ignore-debug ones unchanged. It stays on for
  // the rest of the test, so the lock checks that expect true from the normal rules have to come
  // before it.
  catalogue.debugDisableLocking = true;
  EXPECT_FALSE(catalogue.IsLevelLocked(Level(8), 0));
  EXPECT_FALSE(catalogue.IsPackLocked(bath, 0));
  EXPECT_TRUE(catalogue.IsLevelLockedIgnoreDebug(Level(8), 0));

  EXPECT_TRUE(catalogue.IsLastLevel(Level(8)));
  for (int n : {1, 5, 7}) EXPECT_FALSE(catalogue.IsLastLevel(Level(n))) << n;
  EXPECT_FALSE(Quillo::LevelCatalogue::IsReachLevelToShowTips(9));
  EXPECT_TRUE(Quillo::LevelCatalogue::IsReachLevelToShowTips(10));

  // A catalogue that was never loaded has no last level, so no progress counts as having finished
  // it.
  Quillo::LevelCatalogue none;
  EXPECT_FALSE(none.IsLastLevelInGameCompleted(100));
}

// Ids are stored inside the level files, so the search has to parse levels on its way, unlike the
// lookups by number. A hit fills pack, category and level together.
TEST_F(CatalogueFixture, FindsLevelsByIdInCatalogueOrder) {
  HouseBuilding* pack = nullptr;
  CategoryInfo* category = nullptr;
  Quillo::LevelData* level = nullptr;
  ASSERT_TRUE(catalogue.FindInfos("id_b2", pack, category, level));
  EXPECT_EQ(PackIndexOf(pack), 1);
  EXPECT_EQ(category, &catalogue.PackInfos()[1].categoryInfos[0]);
  EXPECT_EQ(level->GameLevelNumber, 7);

  // The pointers still hold the earlier hit, so this shows that a miss clears all three.
  EXPECT_FALSE(catalogue.FindInfos("id_none", pack, category, level));
  EXPECT_EQ(pack, nullptr);
  EXPECT_EQ(category, nullptr);
  EXPECT_EQ(level, nullptr);

  // The highest game number wins and not the last id in the list: id_b1 is level 6 and id_k2 is
  // level 2. Unknown ids are ignored, and with no match the answer is 0.
  EXPECT_EQ(catalogue.FindLastCompletedLevelNumber({"id_b1", "id_k2"}), 6);
  EXPECT_EQ(catalogue.FindLastCompletedLevelNumber({"id_k3", "unknown"}), 3);
  EXPECT_EQ(catalogue.FindLastCompletedLevelNumber({"unknown"}), 0);
  EXPECT_EQ(catalogue.FindLastCompletedLevelNumber({}), 0);
}

}  // namespace
}  // namespace catalogue_test
