// The crossword board's set-up: cell size, slots and shared cells, coins, saved progress and
// pooled reuse between levels.
#include "board_fixture.h"

#include "game/framework/ObjectPool.h"

namespace board_test {
namespace {

TEST(BoardCellSize, FollowsTheAreaTheSpacingAndTheMaximum) {
  struct Case {
    engine::Vec2 area;
    int rows, cols;
    float expected;
  };
  for (const Case& c : {Case{{500, 500}, 2, 2, 200},   // capped by the maximum
                        Case{{500, 500}, 10, 10, 41},  // (500 - 9 * 10) / 10
                        Case{{1000, 300}, 5, 4, 52},   // the height binds: (300 - 40) / 5
                        Case{{300, 900}, 3, 12, 15.83333f}}) {  // the width binds: (300 - 110) / 12
    SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
    EXPECT_NEAR(Quillo::WordBoardGrid::ComputeCellSize(c.area, c.rows, c.cols, 200, 10), c.expected, 0.6f);
  }
}

TEST_F(BoardTest, SetupBuildsHiddenCellsWithOneSharedCellPerCrossing) {
  Build({500, 500});
  grid->maxCellSize = 200;
  auto level = CrossLevel();
  grid->Setup(Active(*level));
  Frame();

  EXPECT_FLOAT_EQ(grid->gridCellSize, (500 - 30) / 4.f);
  ASSERT_EQ(grid->Rows(), 3);
  ASSERT_EQ(grid->Cols(), 4);
  // Every position has a slot named after it, in row order, even where no word passes.
  EXPECT_EQ(grid->cellPlacements[1][3]->Name(), "cell_1_3");
  EXPECT_EQ(grid->boardContainer->Child(6)->Name(), "cell_1_2");
  EXPECT_EQ(grid->GetCellByIndex(1, 0), nullptr);
  EXPECT_EQ(grid->GetCellByIndex(1, 3), nullptr);
  EXPECT_EQ(grid->GetCellByIndex(5, 0), nullptr);

  const auto haus = grid->GetWordGridCells(Word(*level, "HAUS"));
  const auto ast = grid->GetWordGridCells(Word(*level, "AST"));
  const auto tor = grid->GetWordGridCells(Word(*level, "TOR"));
  ASSERT_EQ(haus.size(), 4u);
  ASSERT_EQ(ast.size(), 3u);
  ASSERT_EQ(tor.size(), 3u);
  EXPECT_EQ(haus[1], ast[0]);  // the shared A
  EXPECT_EQ(ast[2], tor[0]);   // the shared T
  std::string letters;
  for (const WordBoardCell* c : ast) letters += c->Letter();
  EXPECT_EQ(letters, "AST");
  for (const WordBoardCell* c : haus) {
    EXPECT_EQ(c->CurrentState, State::Blank);
    EXPECT_FLOAT_EQ(LetterAlpha(c), 0.f);
    EXPECT_FALSE(BackgroundShown(c));
    EXPECT_EQ(c->letterBackground->GetColor(), Quillo::HouseBuilding::kPackGreen);
  }
  EXPECT_EQ(tor[2]->Row, 2);
  EXPECT_EQ(tor[2]->Col, 3);
  EXPECT_FLOAT_EQ(tor[2]->Scale.x, grid->gridCellSize / 200.f);

  // The board sits centred in its area.
  const engine::Rect areaBounds = area->Transform().WorldBounds();
  const engine::Rect boardBounds = grid->boardContainer->Transform().WorldBounds();
  EXPECT_NEAR(boardBounds.Center().x, areaBounds.Center().x, 0.5f);
  EXPECT_NEAR(boardBounds.Center().y, areaBounds.Center().y, 0.5f);
  EXPECT_NEAR(boardBounds.w, 4 * grid->gridCellSize + 30, 0.5f);
  // A cell's centre is its slot's centre.
  const engine::Rect slot = grid->cellPlacements[2][3]->Transform().WorldBounds();
  EXPECT_NEAR(tor[2]->CanvasCenter().x, slot.Center().x, 0.01f);
  EXPECT_NEAR(tor[2]->CanvasCenter().y, slot.Center().y, 0.01f);
}

TEST_F(BoardTest, CoinCellsFollowTheModeAndTheLevelsCompletion) {
  Build();
  struct Case {
    const char* name;
    int mode;
    int levelNumber;
    bool coins;
  };
  for (const Case& c : {Case{"mode B, new level", 1, 1, true}, Case{"mode A", 0, 1, false},
                        Case{"mode B, completed level replayed", 1, 0, false}}) {
    SCOPED_TRACE(c.name);
    Quillo::MyRemoteConfigGame::RewardCoinWhenFoundWordV2.indexMode = c.mode;
    auto level = CrossLevel(c.levelNumber);
    grid->Setup(Active(*level));
    for (const WordBoardCell* cell : grid->GetWordGridCells(Word(*level, "HAUS"))) {
      EXPECT_EQ(cell->HasCoin, c.coins);
      EXPECT_EQ(CoinShown(cell), c.coins);
    }
    // AST pays nothing, but its A belongs to HAUS first and keeps that coin.
    const auto ast = grid->GetWordGridCells(Word(*level, "AST"));
    EXPECT_EQ(ast[0]->HasCoin, c.coins);
    EXPECT_FALSE(ast[1]->HasCoin);
    EXPECT_FALSE(CoinShown(ast[1]));
  }
}

TEST_F(BoardTest, SavedProgressShowsAtOnceWithoutAnimationOrCoins) {
  Build();
  int coinsPaid = 0;
  Quillo::WordBoard::awardHintCoin = [&](engine::Object*) { return ++coinsPaid, true; };
  Quillo::WordBoard::isLastWordFirstFound = [] { return true; };  // left over from the last level
  auto level = CrossLevel();
  Quillo::ActiveLevel active = Active(*level);
  active.levelSaveData->foundWords = {"TOR"};
  active.levelSaveData->hintIndicesUsed["HAUS"] = {false, false, false, true};

  grid->Setup(active);
  auto check = [&] {
    for (const WordBoardCell* c : grid->GetWordGridCells(Word(*level, "TOR"))) {
      EXPECT_EQ(c->CurrentState, State::Found);
      EXPECT_TRUE(BackgroundShown(c));
      EXPECT_EQ(c->letterBackground->GetColor().a, 255);
      EXPECT_EQ(c->letterText->GetColor(), c->foundTextColor);
      EXPECT_FLOAT_EQ(LetterScale(c), 1.f);
    }
    const auto haus = grid->GetWordGridCells(Word(*level, "HAUS"));
    EXPECT_EQ(haus[3]->CurrentState, State::Hint);
    EXPECT_EQ(haus[3]->letterText->GetColor(), haus[3]->normalTextColor);
    EXPECT_TRUE(haus[3]->HasCoin);  // kept: restoring pays nothing
    EXPECT_FALSE(CoinShown(haus[3]));
    EXPECT_EQ(haus[0]->CurrentState, State::Blank);
    EXPECT_TRUE(CoinShown(haus[0]));
  };
  check();  // right after Setup, before any frame
  Frame(3);
  check();  // and nothing animates afterwards
  EXPECT_EQ(coinsPaid, 0);
}

TEST_F(BoardTest, ANewLevelReusesThePooledSlotsAndCellsFromAClearState) {
  Build();
  auto big = Level(6, 6, {{"ABCDEF", false, 0, 0}, {"AGHIJK", true, 0, 0}, {"FLMNOP", true, 0, 5},
                          {"KQRSTP", false, 5, 0}});
  grid->Setup(Active(*big));
  grid->ShowLetterForHint(Word(*big, "ABCDEF"), 0, false, false);
  grid->ShowWord(Word(*big, "FLMNOP"), true, false);
  grid->ShakeWord(Word(*big, "KQRSTP"));
  Frame(2);  // mid-animation and mid-shake
  const size_t slots = grid->cellPlacementPool->InstantiatedObjects().size();
  const size_t cells = grid->wordBoardCellPool->InstantiatedObjects().size();
  EXPECT_EQ(slots, 36u);
  EXPECT_EQ(cells, 20u);

  auto small = CrossLevel();
  grid->Setup(Active(*small));
  grid->Setup(Active(*big));
  EXPECT_EQ(grid->cellPlacementPool->InstantiatedObjects().size(), slots);
  EXPECT_EQ(grid->wordBoardCellPool->InstantiatedObjects().size(), cells);
  Frame(40);  // nothing left over from the interrupted animations may resume
  for (const auto& row : grid->wordBoardCells)
    for (const WordBoardCell* c : row) {
      if (!c) continue;
      EXPECT_EQ(c->CurrentState, State::Blank);
      EXPECT_FALSE(BackgroundShown(c));
      EXPECT_FLOAT_EQ(LetterAlpha(c), 0.f);
      EXPECT_FLOAT_EQ(LetterScale(c), 1.f);
      EXPECT_EQ(c->Owner()->Transform().AnchoredPosition(), engine::Vec2(0, 0));
    }
}

TEST_F(BoardTest, BadLevelsAreLoggedAndLeaveAnEmptyBoard) {
  Build();
  Quillo::ActiveLevel none;
  grid->Setup(none);
  EXPECT_TRUE(log.Contains("Setup without a level"));
  EXPECT_EQ(grid->Rows(), 0);

  // The board's own defences, for records that did not come through the level file reader (which
  // leaves such words out): a word running off the board keeps the cells that fit.
  auto broken = Level(2, 3, {{"ABC", false, 0, 0}});
  broken->boardCols = 2;
  grid->Setup(Active(*broken));
  EXPECT_TRUE(log.Contains("leaves the board"));
  EXPECT_NE(grid->GetCellByIndex(0, 1), nullptr);

  auto sizeless = Level(1, 2, {{"AB", false, 0, 0}});
  sizeless->boardRows = sizeless->boardCols = 0;
  grid->Setup(Active(*sizeless));
  EXPECT_TRUE(log.Contains("has no board size"));
  EXPECT_TRUE(grid->GetWordGridCells(Word(*sizeless, "AB")).empty());
  grid->ShowLetterForHint(Word(*sizeless, "AB"), 0);
  EXPECT_TRUE(log.Contains("No letter 0 in \"AB\""));
}

}  // namespace
}  // namespace board_test
