// Revealing on the board: found words and hint letters with their animations and coins, the
// already-found shake, the automatic-hint pulse and cell clicks.
#include "board_fixture.h"

#include "engine/ui/EventSystem.h"

namespace board_test {
namespace {

class RevealTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    level = CrossLevel();
    active = Active(*level);
    grid->Setup(active);
    Frame();
  }
  std::vector<WordBoardCell*> Cells(const std::string& word) { return grid->GetWordGridCells(Word(*level, word)); }

  std::unique_ptr<Quillo::LevelData> level;
  Quillo::ActiveLevel active;
};

TEST_F(RevealTest, AFoundWordRevealsTheSharedLetterOfItsCrossingWord) {
  grid->ShowWord(Word(*level, "AST"), false, false);
  EXPECT_EQ(grid->ListCorrect, Cells("AST"));
  const auto haus = Cells("HAUS");
  EXPECT_EQ(haus[1]->CurrentState, State::Found);
  EXPECT_TRUE(BackgroundShown(haus[1]));
  EXPECT_EQ(haus[0]->CurrentState, State::Blank);
  EXPECT_EQ(Cells("TOR")[0]->CurrentState, State::Found);
  EXPECT_EQ(Cells("TOR")[1]->CurrentState, State::Blank);
}

TEST_F(RevealTest, FoundCellsFadeAndGrowInOneAfterAnother) {
  grid->animationDuration = 0.5f;
  grid->delayBetweenCells = 0.1f;
  grid->ShowWord(Word(*level, "HAUS"));
  const auto cells = Cells("HAUS");
  // Applied from the first frame: every letter starts invisible and at scale 0.
  for (const WordBoardCell* c : cells) {
    EXPECT_FLOAT_EQ(LetterScale(c), 0.f);
    EXPECT_FLOAT_EQ(LetterAlpha(c), 0.f);
    EXPECT_EQ(c->letterBackground->GetColor().a, 0);
  }
  Run(0.25f);
  EXPECT_GT(LetterScale(cells[0]), LetterScale(cells[1]));
  EXPECT_GT(LetterScale(cells[1]), LetterScale(cells[2]));
  EXPECT_GT(LetterScale(cells[0]), 0.5f);  // the ease-out curve is past half-way at half time
  EXPECT_LT(LetterScale(cells[0]), 1.f);
  EXPECT_FLOAT_EQ(LetterScale(cells[3]), 0.f);  // still waiting out its 0.3 s delay
  Run(0.9f);
  for (const WordBoardCell* c : cells) {
    EXPECT_FLOAT_EQ(LetterScale(c), 1.f);
    EXPECT_EQ(c->letterText->GetColor(), c->foundTextColor);
    EXPECT_EQ(c->letterBackground->GetColor().a, 255);
  }
}

TEST_F(RevealTest, AHintedCellLaterFoundKeepsHintButAnimatesToTheFoundLook) {
  const auto tor = Cells("TOR");
  grid->ShowLetterForHint(Word(*level, "TOR"), 1);
  EXPECT_EQ(tor[1]->CurrentState, State::Hint);
  EXPECT_FALSE(BackgroundShown(tor[1]));
  EXPECT_FLOAT_EQ(LetterScale(tor[1]), 0.f);  // grows in
  Run(0.6f);
  EXPECT_EQ(tor[1]->letterText->GetColor(), tor[1]->normalTextColor);
  EXPECT_FLOAT_EQ(LetterScale(tor[1]), 1.f);

  grid->ShowWord(Word(*level, "TOR"));
  EXPECT_EQ(tor[1]->CurrentState, State::Hint);
  EXPECT_TRUE(BackgroundShown(tor[1]));
  EXPECT_EQ(tor[1]->letterBackground->GetColor().a, 0);
  EXPECT_EQ(tor[1]->letterText->GetColor(), tor[1]->normalTextColor);
  EXPECT_FLOAT_EQ(LetterScale(tor[1]), 1.f);  // Hint → Found only fades and recolours
  Run(0.6f);
  EXPECT_EQ(tor[1]->letterBackground->GetColor().a, 255);
  EXPECT_EQ(tor[1]->letterText->GetColor(), tor[1]->foundTextColor);

  // A found cell stays found: neither a hint nor another find changes or animates it.
  grid->ShowLetterForHint(Word(*level, "TOR"), 0);
  EXPECT_EQ(tor[0]->CurrentState, State::Found);
  EXPECT_TRUE(BackgroundShown(tor[0]));
  grid->ShowWord(Word(*level, "TOR"));
  EXPECT_EQ(tor[0]->letterBackground->GetColor().a, 255);
}

TEST_F(RevealTest, AfterAFirstFindTheCellsWaitForTheFlyingLetters) {
  Quillo::WordBoard::isLastWordFirstFound = [] { return true; };
  grid->ShowWord(Word(*level, "TOR"));
  EXPECT_EQ(grid->ListCorrect, Cells("TOR"));
  for (const WordBoardCell* c : Cells("TOR")) EXPECT_EQ(c->CurrentState, State::Blank);
  // A landing letter sets its cell found.
  grid->ListCorrect[0]->SetState(State::Found);
  EXPECT_EQ(Cells("TOR")[0]->CurrentState, State::Found);
}

TEST_F(RevealTest, AHintOnACoinCellPaysItOnce) {
  std::vector<engine::Object*> origins;
  Quillo::WordBoard::awardHintCoin = [&](engine::Object* mark) {
    origins.push_back(mark);
    return true;
  };
  const auto haus = Cells("HAUS");
  ASSERT_TRUE(haus[2]->HasCoin);
  grid->ShowLetterForHint(Word(*level, "HAUS"), 2);
  ASSERT_EQ(origins.size(), 1u);
  EXPECT_EQ(origins[0], haus[2]->coinObject.Get());
  EXPECT_FALSE(haus[2]->HasCoin);
  EXPECT_FALSE(CoinShown(haus[2]));
  grid->ShowLetterForHint(Word(*level, "HAUS"), 2);
  EXPECT_EQ(origins.size(), 1u);

  // Without coin award the flag stays; without a coin display the letter still shows.
  grid->ShowLetterForHint(Word(*level, "HAUS"), 0, false, false);
  EXPECT_TRUE(haus[0]->HasCoin);
  EXPECT_EQ(origins.size(), 1u);
  Quillo::WordBoard::awardHintCoin = nullptr;
  grid->ShowLetterForHint(Word(*level, "HAUS"), 3);
  EXPECT_EQ(haus[3]->CurrentState, State::Hint);
  EXPECT_FALSE(haus[3]->HasCoin);
}

TEST_F(RevealTest, TheShakeSwingsAcrossTheWordAndComesBackToRest) {
  struct Case {
    const char* word;
    bool movesX;
  };
  for (const Case& c : {Case{"HAUS", false}, Case{"AST", true}}) {
    SCOPED_TRACE(c.word);
    const auto cells = Cells(c.word);
    grid->ShakeWord(Word(*level, c.word));
    auto along = [&](size_t i) {
      const engine::Vec2 p = cells[i]->Owner()->Transform().AnchoredPosition();
      EXPECT_FLOAT_EQ(c.movesX ? p.y : p.x, 0.f);  // never along the word
      return c.movesX ? p.x : p.y;
    };
    Frame(3);  // the first step has ended: +10 for even letters, -10 for odd ones
    EXPECT_NEAR(along(0), 10, 0.01f);
    EXPECT_NEAR(along(1), -10, 0.01f);
    Frame(3);
    EXPECT_NEAR(along(0), -10, 0.01f);
    EXPECT_NEAR(along(1), 10, 0.01f);
    Frame(12);
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_FLOAT_EQ(along(i), 0.f);
  }
}

TEST_F(RevealTest, TheAutomaticHintPulsesTheHiddenCellsUntilReset) {
  grid->ShowLetterForHint(Word(*level, "HAUS"), 1, false, false);
  const auto haus = Cells("HAUS");
  EXPECT_EQ(grid->ShowEffectCell(Word(*level, "HAUS")), "_A__");
  EXPECT_EQ(grid->ListHintAuto, haus);
  EXPECT_TRUE(haus[0]->isUserEffect);
  EXPECT_FALSE(haus[1]->isUserEffect);
  const float rest = haus[0]->Scale.x;

  Run(0.3f);  // the first hidden cell is at its largest, the next one starts 0.15 s later
  EXPECT_NEAR(haus[0]->Owner()->Transform().LocalScale().x, rest * 1.3f, rest * 0.02f);
  EXPECT_LT(haus[2]->Owner()->Transform().LocalScale().x, rest * 1.3f);
  EXPECT_GT(haus[2]->Owner()->Transform().LocalScale().x, rest);
  EXPECT_FLOAT_EQ(haus[1]->Owner()->Transform().LocalScale().x, rest);
  Run(0.5f);
  EXPECT_FLOAT_EQ(haus[0]->Owner()->Transform().LocalScale().x, rest);
  // It comes back after its rest: 0.15 s per revealed letter plus 5 s.
  Run(5.2f);
  EXPECT_GT(haus[0]->Owner()->Transform().LocalScale().x, rest * 1.1f);

  grid->ResetEffectHintCell();
  EXPECT_TRUE(grid->ListHintAuto.empty());
  for (const WordBoardCell* c : haus) {
    EXPECT_FALSE(c->isUserEffect);
    EXPECT_FLOAT_EQ(c->Owner()->Transform().LocalScale().x, rest);
  }
  Run(7);
  EXPECT_FLOAT_EQ(haus[0]->Owner()->Transform().LocalScale().x, rest);
}

TEST_F(RevealTest, AClickedCellReportsItsRowAndColumn) {
  std::vector<std::pair<int, int>> clicks;
  grid->OnWordBoardCellClicked.Connect([&](int r, int c) { clicks.emplace_back(r, c); });
  Frame();
  const engine::Vec2 p = Cells("TOR")[2]->CanvasCenter();
  engine::EventSystem::PointerDown(p);
  engine::EventSystem::PointerUp(p);
  Frame();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(2, 3));
}

}  // namespace
}  // namespace board_test
