// The crossword's item cells: the mini quest's and the daily game's marked cell, its storage,
// the words through it, new item cells, and the mid-week marks, including boards with no free cell.
#include "board_fixture.h"

namespace board_test {
namespace {

class ItemTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    level = CrossLevel();  // AST and TOR pay no coins; HAUS does
    active = Active(*level);
  }
  std::vector<WordBoardCell*> Cells(const std::string& word) { return grid->GetWordGridCells(Word(*level, word)); }
  static bool QuestMark(const WordBoardCell* c) { return c->iconQuest1Object->ActiveSelf(); }

  std::unique_ptr<Quillo::LevelData> level;
  Quillo::ActiveLevel active;
};

TEST_F(ItemTest, AQuestItemIsChosenStoredMarkedAndRestored) {
  Quillo::WordBoardGrid::isMiniQuestActive = [] { return true; };
  Quillo::WordBoardGrid::isQuest1Active = [] { return true; };
  grid->Setup(active);
  WordBoardCell* item = grid->CellWordQuest1;
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->HasCoin);
  EXPECT_TRUE(QuestMark(item));
  const std::string stored = Quillo::LevelSaveData::keySaveMiniQuest1();
  EXPECT_EQ(stored, active.levelSaveData->WordMiniQuest1 + "_" + item->Letter());
  EXPECT_TRUE(active.levelSaveData->WordMiniQuest1 == "AST" || active.levelSaveData->WordMiniQuest1 == "TOR");

  // The next start reads the stored item back, whatever the dice say.
  const int row = item->Row, col = item->Col;
  engine::Random::Seed(99);
  Quillo::ActiveLevel again = Active(*level);
  grid->Setup(again);
  ASSERT_NE(grid->CellWordQuest1, nullptr);
  EXPECT_EQ(grid->CellWordQuest1->Row, row);
  EXPECT_EQ(grid->CellWordQuest1->Col, col);

  const std::string through = grid->GetAllWordContainKeyQuest(again);
  EXPECT_NE(through.find(again.levelSaveData->WordMiniQuest1), std::string::npos);
  EXPECT_EQ(grid->GetWordContainKeyQuest(Word(*level, again.levelSaveData->WordMiniQuest1)), true);

  grid->ResetQuest1InGameWhenTimeOut(again);
  EXPECT_FALSE(QuestMark(grid->GetCellByIndex(row, col)));
  EXPECT_EQ(grid->CellWordQuest1, nullptr);
  EXPECT_EQ(Quillo::LevelSaveData::keySaveMiniQuest1(), "");
}

TEST_F(ItemTest, WordsThroughTheItemCellAreJoinedWithSlashes) {
  grid->Setup(active);
  grid->CellWordQuest1 = Cells("AST")[2];  // the T shared with TOR
  EXPECT_EQ(grid->GetAllWordContainKeyQuest(active), "AST/TOR");
  grid->CellWordQuest1 = nullptr;
  EXPECT_EQ(grid->GetAllWordContainKeyQuest(active), "");
}

TEST_F(ItemTest, TheDailyItemUsesItsOwnKeyAndMark) {
  Quillo::GameController::IsDailyGame = true;
  Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = 1;
  grid->Setup(active);
  ASSERT_NE(grid->CellWordQuest1, nullptr);
  EXPECT_TRUE(grid->CellWordQuest1->icondailyObject->ActiveSelf());
  EXPECT_FALSE(QuestMark(grid->CellWordQuest1));
  EXPECT_FALSE(Quillo::LevelSaveData::keySaveDailyWordHidden().empty());
  EXPECT_TRUE(Quillo::LevelSaveData::keySaveMiniQuest1().empty());

  Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = 0;
  grid->Setup(Active(*level));
  EXPECT_EQ(grid->CellWordQuest1, nullptr);
}

TEST_F(ItemTest, ANewItemCellIsAFreeHiddenCellOfAnUnfoundWordOrNone) {
  grid->Setup(active);
  // TOR is found; of AST only the S is still hidden (A and T are shared with found or hinted cells).
  active.levelSaveData->foundWords = {"TOR"};
  grid->ShowWord(Word(*level, "TOR"), false, false);
  grid->ShowLetterForHint(Word(*level, "AST"), 0, false, false);
  for (int i = 0; i < 8; ++i) {
    engine::Random::Seed(uint64_t(i));
    WordBoardCell* cell = grid->ChooseNewItemCell(active, false);
    ASSERT_EQ(cell, Cells("AST")[1]);
    EXPECT_TRUE(QuestMark(cell));
    EXPECT_EQ(Quillo::LevelSaveData::keySaveMiniQuest1(), "AST_S");
  }
  // Once the S is a mid-week cell nothing is free: no item, and the walk ends.
  grid->CellWordEventMidWeek = {Cells("AST")[1]};
  EXPECT_EQ(grid->ChooseNewItemCell(active, false), nullptr);
  EXPECT_EQ(grid->CellWordQuest1, nullptr);
  EXPECT_EQ(Quillo::LevelSaveData::keySaveMiniQuest1(), "");
}

TEST_F(ItemTest, TheNewQuestItemComesAfterADelayAndOnlyDuringAQuest) {
  grid->Setup(active);
  grid->RandomNewKeyQuest1(active);
  Run(1);
  EXPECT_EQ(grid->CellWordQuest1, nullptr);

  Quillo::WordBoardGrid::isMiniQuestActive = [] { return true; };
  grid->RandomNewKeyQuest1(active);
  Run(0.5f);
  EXPECT_EQ(grid->CellWordQuest1, nullptr);
  Run(0.2f);
  ASSERT_NE(grid->CellWordQuest1, nullptr);
  EXPECT_TRUE(QuestMark(grid->CellWordQuest1));
}

TEST_F(ItemTest, MidWeekMarksSkipTheItemAndEndWhenNoCellIsLeft) {
  Quillo::WordBoardGrid::needsMidWeekCell = [] { return true; };
  grid->Setup(active);
  ASSERT_EQ(grid->CellWordEventMidWeek.size(), 1u);
  EXPECT_TRUE(grid->CellWordEventMidWeek[0]->iconMidWeekObject->ActiveSelf());
  // AST and TOR hold four coin-less cells (their A carries HAUS's coin); one is the item cell.
  grid->CellWordEventMidWeek.clear();
  grid->CellWordQuest1 = Cells("TOR")[1];
  int added = 0;
  while (grid->SetCellIsEventMidWeek(active)) ASSERT_LE(++added, 3);
  EXPECT_EQ(grid->CellWordEventMidWeek.size(), 3u);
  for (const WordBoardCell* c : grid->CellWordEventMidWeek) {
    EXPECT_NE(c, grid->CellWordQuest1);
    EXPECT_FALSE(c->HasCoin);
    EXPECT_TRUE(grid->CheckCellEventMidWeekExist(c));
  }
  EXPECT_TRUE(log.Contains("No free cell left for the mid-week mark"));

  // A level whose words all pay coins has no candidates at all.
  auto coins = Level(1, 3, {{"ABC", false, 0, 0, true}});
  const Quillo::WordData* word = nullptr;
  grid->Setup(Active(*coins));
  EXPECT_TRUE(grid->GetListCellToRandom(Active(*coins), word).empty());
  EXPECT_EQ(word, nullptr);
  EXPECT_EQ(grid->SetCellIsEventMidWeek(Active(*coins)), nullptr);
}

}  // namespace
}  // namespace board_test
