// The list board: columns of word rows, cell indices, coins, reveals and saved progress; and the
// board's part of the driver's state answer.
#include "board_fixture.h"

#include <nlohmann/json.hpp>

#include "game/framework/ObjectPool.h"
#include "game/puzzle/board/BoardDriverState.h"

namespace board_test {
namespace {

// ColumnSizes opens another column only when the preferred words per column are exceeded, and
// stops at the maximum. 7 words at 5 per column need two columns, 4 and 3. 11 would need three but
// may have only two, so both go past or up to the preference with 6 and 5. 10 words in at most
// three columns of 3 put the spare word in the first one.
TEST(BoardListColumns, SplitTheWordsWithTheLongerColumnsFirst) {
  struct Case {
    int words, maxColumns, perColumn;
    std::vector<int> sizes;
  };
  for (const Case& c : {Case{7, 2, 5, {4, 3}}, Case{5, 2, 5, {5}}, Case{11, 2, 5, {6, 5}}, Case{9, 3, 3, {3, 3, 3}},
                        Case{10, 3, 3, {4, 3, 3}}, Case{0, 2, 5, {}}}) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Quillo::WordBoardList::ColumnSizes(c.words, c.maxColumns, c.perColumn), c.sizes);
  }
}

// OHR is the only word here that pays coins, and ÄPFEL is the only one with a letter outside
// ASCII. The tests below look both up by their text.
std::vector<W> SevenWords() {
  return {{"EIS"}, {"HUND"}, {"KATZE"}, {"MAUS"}, {"OHR", false, 0, 0, true}, {"RAD"}, {"ÄPFEL"}};
}

TEST_F(BoardTest, AListLevelStandsInColumnsOfWordRows) {
  Build();
  auto level = Level(0, 0, SevenWords(), 1);
  // With these limits the seven words must split into 4 and 3 rows, the same split as the first
  // case of ColumnSizes above.
  list->maxNumberOfColumns = 2;
  list->preferredWordsPerColumn = 5;
  list->Setup(Active(*level));
  Frame();

  ASSERT_EQ(list->CellsByWord().size(), 7u);
  engine::Object* container = list->boardContainer.Get();
  ASSERT_EQ(container->ChildCount(), 2u);
  EXPECT_EQ(container->Child(0)->ChildCount(), 4u);
  EXPECT_EQ(container->Child(1)->ChildCount(), 3u);

  // Row = the word's place in level order, Col = the letter; umlauts are one cell.
  const Quillo::WordData& apfel = Word(*level, "ÄPFEL");
  const auto cells = list->GetWordGridCells(apfel);
  // ÄPFEL has five letters but six bytes in UTF-8, so a count of 5 proves that the text is cut by
  // letter and not by byte.
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0]->Letter(), "Ä");
  // The subtraction is valid only because Word returns a reference into the level's own contiguous
  // word list. With a copy the two pointers would be unrelated.
  const int index = int(&apfel - level->Words().data());
  EXPECT_EQ(list->GetCellByIndex(index, 4), cells[4]);
  EXPECT_EQ(cells[4]->Row, index);
  EXPECT_EQ(cells[4]->Col, 4);
  // One column past the last letter gives null, not a cell of some other word.
  EXPECT_EQ(list->GetCellByIndex(index, 5), nullptr);
  for (const WordBoardCell* c : list->GetWordGridCells(Word(*level, "OHR"))) EXPECT_TRUE(c->HasCoin && CoinShown(c));
  EXPECT_FALSE(cells[0]->HasCoin);

  // The first column's rows stack downwards; the columns stand side by side, inside the area.
  const engine::Rect first = container->Child(0)->Child(0)->Transform().WorldBounds();
  const engine::Rect second = container->Child(0)->Child(1)->Transform().WorldBounds();
  // The gap runs from the lower edge of one row to the upper edge of the next, so y grows
  // downwards here.
  EXPECT_NEAR(second.y - (first.y + first.h), float(list->spaceBetweenRows), 0.5f);
  const engine::Rect left = container->Child(0)->Transform().WorldBounds();
  const engine::Rect right = container->Child(1)->Transform().WorldBounds();
  EXPECT_NEAR(right.x - (left.x + left.w), float(list->spaceBetweenColumns), 0.5f);
  const engine::Rect board = container->Transform().WorldBounds();
  const engine::Rect areaBounds = listArea->Transform().WorldBounds();
  EXPECT_NEAR(board.Center().x, areaBounds.Center().x, 0.5f);
  EXPECT_LE(board.w, areaBounds.w + 0.5f);
  // Fitting into the area must not be reached by shrinking the cells to an unreadable size.
  EXPECT_GT(list->cellSize, 40.f);
}

TEST_F(BoardTest, AListLevelRestoresAndRevealsLikeTheGrid) {
  Build();
  auto level = Level(0, 0, SevenWords(), 1);
  Quillo::ActiveLevel active = Active(*level);
  active.levelSaveData->foundWords = {"MAUS"};
  // The flags go by letter position, so only the U of HUND comes back as a hint. Like the found
  // words, they must be in the save data before Setup reads it.
  active.levelSaveData->hintIndicesUsed["HUND"] = {false, true, false, false};
  list->Setup(active);
  for (const WordBoardCell* c : list->GetWordGridCells(Word(*level, "MAUS"))) EXPECT_EQ(c->CurrentState, State::Found);
  const auto hund = list->GetWordGridCells(Word(*level, "HUND"));
  EXPECT_EQ(hund[1]->CurrentState, State::Hint);
  EXPECT_EQ(hund[0]->CurrentState, State::Blank);

  std::vector<std::pair<int, int>> clicks;
  list->OnWordBoardCellClicked.Connect([&](int r, int c) { clicks.emplace_back(r, c); });
  engine::PointerEventData click;
  // The handler is called directly, so this covers the cell's signal up to the board without any
  // hit testing.
  hund[2]->OnPointerClick(click);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(hund[2]->Row, 2));

  // A second level comes from the same pools.
  const size_t cells = list->cellPool->InstantiatedObjects().size();
  // The fresh save data has no found words. Reused cells must therefore drop their old Found
  // state, while the unchanged object count shows that no new cell was created.
  list->Setup(Active(*level));
  EXPECT_EQ(list->cellPool->InstantiatedObjects().size(), cells);
  for (const WordBoardCell* c : list->GetWordGridCells(Word(*level, "MAUS"))) EXPECT_EQ(c->CurrentState, State::Blank);
}

TEST_F(BoardTest, TheDriverStateListsTheBoardSetUpLast) {
  // Before any board is set up the answer is an empty list. Both sides are parsed, so key order
  // and spacing don't matter.
  EXPECT_EQ(nlohmann::json::parse(Quillo::BoardStateJson()), nlohmann::json::parse(R"({"board":[]})"));
  Build();
  // AB runs across and AC down from the same A, which leaves the lower right cell without a word.
  // That cell is the null in the expected state.
  auto level = Level(2, 2, {{"AB", false, 0, 0, true}, {"AC", true, 0, 0}});
  grid->Setup(Active(*level));
  grid->ShowWord(Word(*level, "AC"), false, false);
  grid->ShowLetterForHint(Word(*level, "AB"), 1, false, false);
  const auto state = nlohmann::json::parse(Quillo::BoardStateJson());
  // The A is found through AC but carries a coin because AB pays coins. B keeps its coin after the
  // hint because the call above switched the award off.
  const auto expected = nlohmann::json::parse(R"({"board":[
      [{"letter":"A","state":"found","coin":true},{"letter":"B","state":"hint","coin":true}],
      [{"letter":"C","state":"found","coin":false},null]]})");
  EXPECT_EQ(state, expected);

  list->Setup(Active(*level));
  const auto rows = nlohmann::json::parse(Quillo::BoardStateJson())["board"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 2u);
}

}  // namespace
}  // namespace board_test
