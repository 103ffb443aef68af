// The wheel's pointer path: letters join within the pick-up distance, at most once, the line
// follows, release reports the word, and shuffles or drags at the wrong time are ignored.
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel_fixture.h"

namespace wheel_test {
namespace {

using Quillo::LetterWheel;

class WheelInputTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    Build();
    SetLetters("HAUSE");
    wheel->OnUserSelected.Connect([this] { ++userSelected; });
    wheel->OnSelectedLettersUpdated.Connect([this](const std::string& s) { updates.push_back(s); });
  }
  int userSelected = 0;
  std::vector<std::string> updates;
};

TEST_F(WheelInputTest, SwipeReportsExactlyTheSwipedLettersAndEveryStep) {
  Swipe("HAUS");
  EXPECT_EQ(words, (std::vector<std::string>{"HAUS"}));
  EXPECT_EQ(updates, (std::vector<std::string>{"H", "HA", "HAU", "HAUS"}));
  EXPECT_EQ(userSelected, 4);
  EXPECT_EQ(wheel->CurrentState(), LetterWheel::State::Idle);
  EXPECT_TRUE(wheel->selectedLetterUIs.empty());
  EXPECT_TRUE(wheel->uiLine->LinePoints().empty());
  // The row mirrored the swipe letter by letter.
  ASSERT_EQ(row->list.size(), 4u);
  EXPECT_EQ(row->TileLetter(3), "S");
}

TEST_F(WheelInputTest, ReleaseWithoutLettersRaisesNothing) {
  // Across the middle of the disc, far from every letter.
  const engine::Vec2 c = Centre();
  Drag({c + engine::Vec2{-30, 0}, c, c + engine::Vec2{30, 10}});
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(userSelected, 0);
  EXPECT_EQ(wheel->CurrentState(), LetterWheel::State::Idle);
}

TEST_F(WheelInputTest, PickUpDistanceIsInclusiveAndALetterJoinsOnce) {
  const engine::Vec2 h = At("H"), a = At("A"), s = At("S");
  const float t = wheel->selectThreshold;
  // Start just outside H's reach (no letter), step onto its edge, cross H again, then A, back
  // over H, then S.
  const engine::Vec2 dir = (h - Centre()).Normalized();
  std::vector<engine::Vec2> path{h + dir * (t + 2), h + dir * (t - 0.5f)};
  for (engine::Vec2 p : {h, a, h, Centre(), s}) path.push_back(p);
  engine::EventSystem::PointerDown(path[0]);
  Frame();
  EXPECT_EQ(wheel->GetSelectedWord(), "");
  EXPECT_EQ(wheel->CurrentState(), LetterWheel::State::Selecting);
  for (size_t i = 1; i < path.size(); ++i) {
    engine::EventSystem::PointerMove(path[i]);
    Frame();
    if (i == 1) {
      EXPECT_EQ(wheel->GetSelectedWord(), "H");
    }
  }
  engine::EventSystem::PointerUp(path.back());
  Frame();
  EXPECT_EQ(words, (std::vector<std::string>{"HAS"}));
}

TEST_F(WheelInputTest, SelectedLettersAreHighlightedAndTheLineFollowsTheFinger) {
  const engine::Vec2 h = At("H"), a = At("A");
  engine::EventSystem::PointerDown(h);
  Frame();
  Quillo::LetterUI* first = wheel->selectedLetterUIs.at(0);
  EXPECT_EQ(first->letterText->GetColor(), wheel->selectedTextColor);
  EXPECT_TRUE(first->selectedIndicator->Owner()->ActiveSelf());
  EXPECT_EQ(first->selectedIndicator->GetColor(), Quillo::HouseBuilding::kPackGreen);
  EXPECT_EQ(wheel->uiLine->GetColor(), Quillo::HouseBuilding::kPackGreen);
  // Within the pick-up distance of the last letter the line ends at the letter...
  engine::EventSystem::PointerMove(h + engine::Vec2{10, 0});
  Frame();
  EXPECT_TRUE(wheel->uiLine->LinePoints().size() <= 1u);
  // ...farther out it reaches the finger.
  const engine::Vec2 mid = (h + a) * 0.5f;
  engine::EventSystem::PointerMove(mid);
  Frame();
  ASSERT_EQ(wheel->uiLine->LinePoints().size(), 2u);
  const engine::Vec2 fingerLocal = wheel->lettersContainer->Transform().WorldToLocal(mid);
  EXPECT_NEAR(wheel->uiLine->LinePoints()[1].x, fingerLocal.x, 0.01f);
  EXPECT_NEAR(wheel->uiLine->LinePoints()[1].y, fingerLocal.y, 0.01f);
  engine::EventSystem::PointerMove(a);
  Frame();
  EXPECT_EQ(wheel->uiLine->LinePoints().size(), 2u);  // H, A: the finger sits on A
  engine::EventSystem::PointerUp(a);
  Frame();
  EXPECT_EQ(first->letterText->GetColor(), first->normalTextColor);
  EXPECT_FALSE(first->selectedIndicator->Owner()->ActiveSelf());
  EXPECT_TRUE(wheel->uiLine->LinePoints().empty());
}

TEST_F(WheelInputTest, ShuffleWhileSwipingIsIgnoredAndDragsWaitForMovingLetters) {
  std::vector<engine::Vec2> before;
  for (auto* l : wheel->letterUIs) before.push_back(l->Owner()->Transform().AnchoredPosition());
  engine::EventSystem::PointerDown(At("H"));
  Frame();
  wheel->Scramble(true);
  EXPECT_FALSE(wheel->isAnimatingLetters);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(wheel->letterUIs[i]->Owner()->Transform().AnchoredPosition(), before[i]);
  engine::EventSystem::PointerUp(At("H"));
  Frame();
  EXPECT_EQ(words, (std::vector<std::string>{"H"}));
  words.clear();

  // During an animated shuffle drags are ignored, a second shuffle too.
  wheel->Scramble(true);
  ASSERT_TRUE(wheel->isAnimatingLetters);
  wheel->Scramble(true);
  Frame(2);
  const engine::Vec2 somewhere = wheel->LetterCanvasPosition(wheel->letterUIs[1]);
  engine::EventSystem::PointerDown(somewhere);
  Frame();
  EXPECT_EQ(wheel->GetSelectedWord(), "");
  engine::EventSystem::PointerUp(somewhere);
  Run(0.4f);
  EXPECT_FALSE(wheel->isAnimatingLetters);
  EXPECT_TRUE(words.empty());
  Swipe("USE");
  EXPECT_EQ(words, (std::vector<std::string>{"USE"}));
}

TEST_F(WheelInputTest, UmlautsAndRepeatedLettersSwipeAsSingleLetters) {
  SetLetters("\xC3\x84RGER");  // ÄRGER
  Swipe("R\xC3\x84GER");       // RÄGER
  Swipe("ERR");
  EXPECT_EQ(words, (std::vector<std::string>{"R\xC3\x84GER", "ERR"}));
  std::string error;
  EXPECT_TRUE(Quillo::SwipePathFor(*wheel, "RRR", &error).empty());
  EXPECT_NE(error.find("'R'"), std::string::npos);
  EXPECT_TRUE(Quillo::SwipePathFor(*wheel, "\xC3\x96L", &error).empty());
  EXPECT_NE(error.find("\xC3\x96"), std::string::npos);
}

TEST_F(WheelInputTest, SwipePathsAvoidLettersThatAreNotPartOfTheWord) {
  // Eight letters on a tight ring: neighbours of neighbours lie close to the straight way.
  Quillo::MyRemoteConfigGame::IncreaseSizeSelectWord.indexMode = 0;
  SetLetters("ABCDEFGH");
  for (const std::string w : {"ACEG", "HFDB", "AEBF", "GA", "BH"}) {
    Swipe(w);
    EXPECT_EQ(words.back(), w);
  }
}

TEST_F(WheelInputTest, WheelStateListsLettersInSlotOrderWithCanvasPositions) {
  const std::string json = Quillo::WheelStateJson();
  // Slot 0 is at the top: the first entry has the smallest y.
  auto order = wheel->LettersInSlotOrder();
  ASSERT_EQ(order.size(), 5u);
  for (auto* l : order) EXPECT_GE(wheel->LetterCanvasPosition(l).y, wheel->LetterCanvasPosition(order[0]).y - 0.01f);
  EXPECT_EQ(json.rfind("{\"wheel\":[{\"letter\":\"" + order[0]->Letter() + "\"", 0), 0u) << json;
}

}  // namespace
}  // namespace wheel_test
