// The selected-letters row: a tile per swiped letter, and the verdict animations on those tiles.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "wheel_fixture.h"

namespace wheel_test {
namespace {

using Quillo::WordBoardCell;

// Plays swipes into the selected-letters row and checks what becomes of its tiles after each
// verdict. A swipe goes through the wheel, whose update signal fills the row; SetCorrect, SetWrong
// and SetExtraWord then empty row->list at once, while the tile objects may live on to fly or
// shake. Tests that follow single tiles therefore copy the list before the verdict, and survivors
// are counted by walking the scene. Time advances in fixed steps of 1/60 s, so the pauses between
// checks bracket when each animation may act.
class SelectedLettersTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    Build([this](engine::Scene& s) {
      engine::Object* board = s.CreateObject("board");
      board->Transform().Place({0.5f, 0}, {600, 120}, {0, 400}, {0.5f, 0});
      for (int i = 0; i < 4; ++i) {
        engine::Object* c = board->CreateChild("cell" + std::to_string(i));
        c->Transform().Place({0, 0}, {100, 100}, {60.f + 120.f * i, 60}, {0.5f, 0.5f});
        cells.push_back(c->AddComponent<WordBoardCell>());
      }
    });
    SetLetters("HAUS");
  }
  /// Tiles still alive anywhere in the scene.
  size_t LiveTiles() const {
    size_t n = 0;
    for (engine::Object* o : AllObjects(wheel->Owner()->GetScene()->Root()))
      if ((o->Name() == "tile" || o->Name() == "tile_wrong") && o->ActiveInHierarchy() && !o->IsDestroyed()) ++n;
    return n;
  }
  static std::vector<engine::Object*> AllObjects(engine::Object* root) {
    std::vector<engine::Object*> out{root};
    // Breadth-first walk in which out is both queue and result, so it grows while being read.
    // Indexes stay valid when push_back reallocates, where iterators would not.
    for (size_t i = 0; i < out.size(); ++i)
      for (size_t k = 0; k < out[i]->ChildCount(); ++k) out.push_back(out[i]->Child(k));
    return out;
  }
  std::vector<WordBoardCell*> cells;
};

TEST_F(SelectedLettersTest, FourLettersFlyToFourCellsAndEachTurnsFoundAsItLands) {
  Swipe("HAUS");
  ASSERT_EQ(row->list.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(row->TileLetter(i), std::string(1, "HAUS"[i]));
  std::vector<engine::Object*> tiles = row->list;

  row->SetCorrect(cells);
  EXPECT_TRUE(row->list.empty());
  // After these 12 frames no tile has landed; 9 more, 0.35 s in all, and all four have.
  Run(0.2f);
  for (WordBoardCell* c : cells) EXPECT_EQ(c->CurrentState, WordBoardCell::State::Blank);
  Run(0.15f);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(cells[i]->CurrentState, WordBoardCell::State::Found) << i;
  Frame();
  EXPECT_EQ(LiveTiles(), 0u);
  EXPECT_NEAR(row->backgroundImage->GetAlpha(), 0.f, 0.01f);
}

TEST_F(SelectedLettersTest, TilesLandOnTheirOwnTargetsOneByOne) {
  Swipe("HAU");
  std::vector<int> landed;
  std::vector<engine::Vec2> where;
  std::vector<Quillo::SelectedLetters::TileTarget> targets;
  const std::vector<engine::Object*> tiles = row->list;
  for (int i = 0; i < 3; ++i)
    targets.push_back({{200.f + 300.f * i, 300}, [&, i] {
                         // The position is read inside the callback because the tile may be gone
                         // by the end of the run.
                         landed.push_back(i);
                         where.push_back(tiles[size_t(i)]->Transform().WorldPosition());
                       }});
  row->SetCorrect(targets);
  Run(0.4f);
  ASSERT_EQ(landed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The where list is filled in landing order, so entry i matching target i (x of 200, 500, 800)
    // also proves the order 0, 1, 2.
    EXPECT_NEAR(where[size_t(i)].x, 200.f + 300.f * i, 0.5f);
    EXPECT_NEAR(where[size_t(i)].y, 300.f, 0.5f);
  }
}

TEST_F(SelectedLettersTest, WrongWordsShakeAwayOnlyFromThreeLetters) {
  struct Case {
    const char* word;
    size_t right_after;
  };
  for (const Case& c : {Case{"HA", 0}, Case{"HAU", 3}}) {
    SCOPED_TRACE(c.word);
    Swipe(c.word);
    const std::vector<engine::Object*> tiles = row->list;
    // Taken before SetWrong, which moves the tile to another parent; world positions stay
    // comparable across that.
    const float x0 = tiles[0]->Transform().WorldPosition().x;
    row->SetWrong();
    EXPECT_TRUE(row->list.empty());
    Frame();
    EXPECT_EQ(LiveTiles(), c.right_after);
    // In the two-letter case the tiles are already gone, so their pointers must not be used here.
    if (c.right_after) {
      EXPECT_EQ(tiles[0]->Parent(), row->parentEffect.Get());
      EXPECT_EQ(tiles[0]->GetComponent<engine::Image>()->GetColor(), row->wrongColor);
      float maxOffset = 0;
      // A single sample may fall where the offset is near zero, so the largest one over 25 frames,
      // about 0.42 s, is compared instead.
      for (int i = 0; i < 25; ++i) {
        maxOffset = std::max(maxOffset, std::fabs(tiles[0]->Transform().WorldPosition().x - x0));
        Frame();
      }
      EXPECT_GT(maxOffset, 1.0f);
      EXPECT_LE(maxOffset, Quillo::SelectedLetters::ShakeAmount + 0.01f);
      Run(0.6f);
      EXPECT_EQ(LiveTiles(), 0u);
    }
  }
}

TEST_F(SelectedLettersTest, AlreadyFoundPopsTheBadgeAndDropsTheTilesAtOnce) {
  Swipe("HAU");
  row->SetAlreadyFound();
  engine::Object* badge = row->alreadyEffect.Get();
  EXPECT_TRUE(badge->ActiveSelf());
  Frame();
  EXPECT_EQ(LiveTiles(), 0u);
  Run(0.65f);
  EXPECT_NEAR(badge->Transform().LocalScale().x, 1.f, 0.01f);
  // This brings the total to about 1.67 s since the verdict and the next step to about 2.17 s, so
  // the badge has to disappear between the two.
  Run(1.0f);
  EXPECT_TRUE(badge->ActiveSelf());  // held for a second
  Run(0.5f);
  EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(SelectedLettersTest, BonusWordTilesFlyToTheBonusDisplayAfterTheBadge) {
  struct Case {
    int mode;
    bool toTarget;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.mode);
    // Mode 1 sends the tiles to effectTarget, mode 0 to the canvas centre. The setting is a static
    // that the base TearDown puts back.
    Quillo::MyRemoteConfigGame::RewardCoinEachMainWordFoundVersion3.indexMode = c.mode;
    Swipe("SAU");
    const std::vector<engine::Object*> tiles = row->list;
    const engine::Vec2 start = tiles[2]->Transform().WorldPosition();
    row->SetExtraWord(effectTarget);
    EXPECT_TRUE(row->list.empty());
    EXPECT_EQ(tiles[0]->Parent(), row->parentEffect.Get());
    EXPECT_TRUE(row->bonusEffect->ActiveSelf());
    Run(0.6f);
    EXPECT_EQ(tiles[2]->Transform().WorldPosition(), start);  // waits for the badge
    Run(0.35f);
    const engine::Vec2 dest = c.toTarget ? effectTarget->Transform().WorldPosition() : engine::CanvasSize() * 0.5f;
    // The first tile is on its way, the last one still waits its 0.2 s.
    EXPECT_LT(engine::Vec2::Distance(tiles[0]->Transform().WorldPosition(), dest),
              engine::Vec2::Distance(tiles[2]->Transform().WorldPosition(), dest));
    Run(0.5f);
    EXPECT_EQ(LiveTiles(), 0u);
    // Both cases share one scene, so the badge must be hidden before the next pass for its
    // ActiveSelf check to mean anything.
    Run(1.5f);
    EXPECT_FALSE(row->bonusEffect->ActiveSelf());
  }
}

TEST_F(SelectedLettersTest, NewTileRestoresTheRowAndRemoveChildClearsIt) {
  Swipe("HA");
  // The explicit vector type picks the cell overload, as SetCorrect also takes a list of
  // TileTarget.
  row->SetCorrect(std::vector<WordBoardCell*>{cells[0], cells[1]});
  Frame(5);
  // The next swipe's first letter brings the faded background back at once.
  row->SetSelectedLetters("S", Quillo::HouseBuilding::kPackGreen);
  EXPECT_NEAR(row->backgroundImage->GetAlpha(), row->backgroundAlpha, 0.01f);
  EXPECT_FLOAT_EQ(row->container->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1.f);
  // The argument is the whole selection so far, not the added letter: after "S" and then "SU" the
  // row holds two tiles, not three.
  row->SetSelectedLetters("SU", Quillo::HouseBuilding::kPackGreen);
  ASSERT_EQ(row->list.size(), 2u);
  EXPECT_EQ(row->TileLetter(1), "U");
  // This child is not in row->list, so destroying only the listed tiles would leave it behind.
  row->container->CreateChild("stray");
  row->RemoveChild();
  EXPECT_TRUE(row->list.empty());
  Frame();
  EXPECT_EQ(row->container->ChildCount(), 0u);
}

TEST_F(SelectedLettersTest, PointsMarkerShowsPlusLengthAtTheCanvasCentre) {
  row->ShowEffectCountPointWord(false, 4);
  engine::Object* root = wheel->Owner()->GetScene()->Root();
  EXPECT_EQ(root->Find("point_marker"), nullptr);
  row->ShowEffectCountPointWord(true, 4);
  engine::Object* marker = root->Find("point_marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveInHierarchy());
  EXPECT_EQ(marker->GetComponentInChildren<engine::Text>()->GetText(), "+4");
  const engine::Vec2 p = marker->Transform().WorldPosition();
  EXPECT_NEAR(p.x, engine::CanvasSize().x / 2, 0.5f);
  EXPECT_NEAR(p.y, engine::CanvasSize().y / 2, 0.5f);
  // Nothing here asks for the marker's removal: it has to go by itself within 2 s.
  Run(2);
  EXPECT_EQ(root->Find("point_marker"), nullptr);
}

}  // namespace
}  // namespace wheel_test
