// Where the wheel puts its letters: slots on the circle, shuffles, the per-count sizes (with the
// large-wheel sizing), letter look-up and the shuffle button.
#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/framework/ObjectPool.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "wheel_fixture.h"

namespace wheel_test {
namespace {

using engine::Vec2;
using Quillo::MyRemoteConfigGame;

// Compares the anchored positions of the wheel's letters with the slots that GetLetterPositions
// returns. A test builds the wheel, hands it letters through SetLetters or Setup, and reads the
// resulting layout back from wheel->letterUIs. The config modes for sizing and the button are
// static, so each has to be set before the letters it should affect. Shuffle animations are
// stepped forward with Run.
class WheelLayoutTest : public WheelTest {
 protected:
  // Returned by value in letterUIs order, so a snapshot taken before a shuffle can be compared
  // index by index with a later one.
  std::vector<Vec2> Positions() const {
    std::vector<Vec2> out;
    for (auto* l : wheel->letterUIs) out.push_back(l->Owner()->Transform().AnchoredPosition());
    return out;
  }
  static bool Near(Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 0.01f; }
};

TEST_F(WheelLayoutTest, SlotsStartAtTheTopAndRunCounterClockwise) {
  Build();
  // With unequal sides the expected radius of 150 can only come from the height; the width would
  // give 200.
  wheel->Owner()->Transform().SetSize({400, 300});
  const auto p = wheel->GetLetterPositions(4);
  ASSERT_EQ(p.size(), 4u);
  // Radius: half the smaller side; y grows downwards, so the top is negative y.
  EXPECT_TRUE(Near(p[0], {0, -150}));
  // Slot 1 of 4 is a quarter turn to the left; a clockwise layout would swap it with slot 3.
  EXPECT_TRUE(Near(p[1], {-150, 0}));
  EXPECT_TRUE(Near(p[2], {0, 150}));
  EXPECT_TRUE(Near(p[3], {150, 0}));
  EXPECT_TRUE(wheel->GetLetterPositions(0).empty());
}

TEST_F(WheelLayoutTest, ShuffleKeepsSlotsAndAlwaysMovesTheFirstLetter) {
  Build();
  for (const char* letters : {"A", "AB", "ABCDE", "ABCDEFGH"}) {
    SCOPED_TRACE(letters);
    SetLetters(letters);
    const int n = int(wheel->letterUIs.size());
    // Read after SetLetters, because the letter count can change the wheel's size and with it the
    // radius.
    const auto slots = wheel->GetLetterPositions(n);
    // One round could pass by luck. With five letters, a plain random shuffle leaves letter 0 in
    // place one time in five, so it would survive forty rounds with a chance of only about 0.0001.
    for (int round = 0; round < 40; ++round) {
      const auto before = Positions();
      wheel->Scramble(false);
      const auto after = Positions();
      // Every letter sits on a distinct slot.
      for (Vec2 q : after)
        EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [&](Vec2 s) { return Near(s, q); }), 1);
      // Letter 0 always moves, except alone; two letters always trade places.
      EXPECT_EQ(Near(after[0], before[0]), n == 1);
      if (n == 2) {
        EXPECT_TRUE(Near(after[1], before[0]));
      }
    }
  }
}

TEST_F(WheelLayoutTest, AnimatedShuffleMovesLettersInAQuarterSecondAndABit) {
  Build();
  SetLetters("ABCDE");
  wheel->Scramble(true);
  EXPECT_TRUE(wheel->isAnimatingLetters);
  // The two runs bracket the duration: still moving after 0.2 s, finished by 0.4 s.
  Run(0.2f);
  EXPECT_TRUE(wheel->isAnimatingLetters);
  // Later one letter off every slot is enough, since only letter 0 is sure to move in a shuffle.
  const auto mid = Positions();
  Run(0.2f);
  EXPECT_FALSE(wheel->isAnimatingLetters);
  const auto slots = wheel->GetLetterPositions(5);
  for (Vec2 q : Positions())
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [&](Vec2 s) { return Near(s, q); }), 1);
  // Half-way the letters were between slots.
  EXPECT_TRUE(std::any_of(mid.begin(), mid.end(), [&](Vec2 q) {
    return std::none_of(slots.begin(), slots.end(), [&](Vec2 s) { return Near(s, q); });
  }));

  // Hiding the wheel mid-shuffle lands the letters at once and leaves it usable.
  wheel->Scramble(true);
  Run(0.1f);
  // No frame runs between this call and the checks, so the letters must land inside SetActive
  // itself.
  wheel->Owner()->SetActive(false);
  EXPECT_FALSE(wheel->isAnimatingLetters);
  for (Vec2 q : Positions())
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [&](Vec2 s) { return Near(s, q); }), 1);
  wheel->Owner()->SetActive(true);
  Frame();
  Swipe("CAB");
  EXPECT_EQ(words, (std::vector<std::string>{"CAB"}));
}

TEST_F(WheelLayoutTest, LargeWheelSizingFollowsTheLetterCountAndComesBack) {
  MyRemoteConfigGame::IncreaseSizeSelectWord.indexMode = 1;
  Build();
  auto* extraButton = wheel->Owner()->Parent()->CreateChild("hint_button");
  wheel->listButtonNeedScale.push_back(extraButton);
  const engine::Object* disc = wheel->imageWheel->Owner();
  // A copy, so the comparison at the end notices if large-wheel numbers were left behind in the
  // wheel's own list.
  const std::vector<Quillo::ScaleInfo> authored = wheel->scaleInfos;

  struct Case {
    const char* letters;
    float disc, area, letterScale, buttonScale;
  };
  const Quillo::ScaleInfo* five = nullptr;
  for (const auto& s : authored)
    if (s.letterCount == 5) five = &s;
  ASSERT_NE(five, nullptr);
  // Large and small counts alternate, so each return to five letters must undo the seven or eight
  // before it: disc 735 back to 650, button scale 0.8 back to 1.
  for (const Case& c : {Case{"ABCDEFG", 735, 565, 1, 0.8f}, Case{"ABCDE", 650, five->rectTransformSize, five->letterScale, 1},
                        Case{"ABCDEFGH", 735, 565, 1, 0.8f}, Case{"ABCDE", 650, five->rectTransformSize, five->letterScale, 1}}) {
    SCOPED_TRACE(c.letters);
    SetLetters(c.letters);
    EXPECT_FLOAT_EQ(disc->Transform().Size().x, c.disc);
    EXPECT_FLOAT_EQ(wheel->Owner()->Transform().Size().x, c.area);
    EXPECT_FLOAT_EQ(wheel->letterUIs[0]->Owner()->Transform().LocalScale().x, c.letterScale);
    EXPECT_FLOAT_EQ(extraButton->Transform().LocalScale().x, c.buttonScale);
  }
  // The authored list is back as it was.
  ASSERT_EQ(wheel->scaleInfos.size(), authored.size());
  for (size_t i = 0; i < authored.size(); ++i)
    EXPECT_FLOAT_EQ(wheel->scaleInfos[i].rectTransformSize, authored[i].rectTransformSize);

  // Without the sizing the authored values stay in force for large wheels too.
  MyRemoteConfigGame::IncreaseSizeSelectWord.indexMode = 0;
  // The wheel is not rebuilt here, so the changed mode must be picked up when the letters are set.
  SetLetters("ABCDEFG");
  EXPECT_FLOAT_EQ(wheel->Owner()->Transform().Size().x, wheel->GetScaleInfo(7)->rectTransformSize);
  // Guards the check above: if the authored size were 565 too, it would pass in either mode.
  EXPECT_NE(wheel->GetScaleInfo(7)->rectTransformSize, 565.f);
}

TEST_F(WheelLayoutTest, MissingLetterCountUsesTheLastEntryAndNoEntriesMeanScaleOne) {
  MyRemoteConfigGame::IncreaseSizeSelectWord.indexMode = 0;
  Build();
  wheel->scaleInfos = {{4, 0.9f, 420}, {6, 0.7f, 480}};
  EXPECT_FLOAT_EQ(wheel->GetScaleInfo(4)->letterScale, 0.9f);
  EXPECT_FLOAT_EQ(wheel->GetScaleInfo(9)->letterScale, 0.7f);
  // Three lies below both entries, yet the last one (6) applies and not the nearer 4, giving 480
  // and 0.7.
  SetLetters("ABC");
  EXPECT_FLOAT_EQ(wheel->Owner()->Transform().Size().x, 480);
  EXPECT_FLOAT_EQ(wheel->letterUIs[0]->Owner()->Transform().LocalScale().x, 0.7f);

  wheel->scaleInfos.clear();
  EXPECT_EQ(wheel->GetScaleInfo(4), nullptr);
  // The size of 480 is left over from the previous letters, while the scale does not carry over:
  // it goes from 0.7 to 1.
  SetLetters("ABCD");
  EXPECT_FLOAT_EQ(wheel->Owner()->Transform().Size().x, 480);  // area left as it was
  EXPECT_FLOAT_EQ(wheel->letterUIs[0]->Owner()->Transform().LocalScale().x, 1);
}

TEST_F(WheelLayoutTest, SetupReusesPooledLettersAndTakesTheLevelsLetters) {
  Build();
  Quillo::LevelData level;
  level.isLoaded = true;
  level.letters = "T\xC3\x9C" "R";  // TÜR
  Quillo::HouseBuilding pack;
  pack.LoadData();
  Quillo::ActiveLevel active;
  active.packInfo = &pack;
  active.levelData = &level;
  wheel->Setup(active);
  // The string is four bytes long, as the umlaut takes two in UTF-8, but it must give three
  // letters.
  ASSERT_EQ(wheel->letterUIs.size(), 3u);
  EXPECT_EQ(wheel->letterUIs[1]->Letter(), "\xC3\x9C");
  const size_t copies = wheel->letterUIPool->InstantiatedObjects().size();
  EXPECT_EQ(copies, 3u);  // three made in advance, none extra
  SetLetters("AB");
  // Four letters need the three existing copies plus one new one, so the pool grows to 4 and not
  // to 3 + 2 + 4.
  SetLetters("HAUS");
  EXPECT_EQ(wheel->letterUIPool->InstantiatedObjects().size(), 4u);
  EXPECT_EQ(wheel->letterUIs.size(), 4u);
  size_t active_ = 0;
  for (auto* o : wheel->letterUIPool->InstantiatedObjects()) active_ += o->ActiveSelf();
  EXPECT_EQ(active_, 4u);
  EXPECT_EQ(wheel->Owner()->Find("pool_container")->Parent(), wheel->Owner());
}

TEST_F(WheelLayoutTest, LetterByTextMapsRepeatsToTheFirstLetter) {
  Build();
  SetLetters("ANNA");
  // The letters are A0 N1 N2 A3. Both N's of the query give index 1, never 2, and the A gives 0. A
  // letter that is not on the wheel keeps its place in the result as null, so the result lines up
  // with the query.
  const auto found = wheel->GetLetterByText("NAN\xC3\x96");
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], wheel->letterUIs[1]);
  EXPECT_EQ(found[1], wheel->letterUIs[0]);
  EXPECT_EQ(found[2], wheel->letterUIs[1]);
  EXPECT_EQ(found[3], nullptr);
}

TEST_F(WheelLayoutTest, MondayMarkOnlyOnTheSpecialLetterOutsideTheDailyGame) {
  Build();
  wheel->isMondaySpecialLetter = [](const std::string& l) { return l == "E"; };
  SetLetters("LESEN");
  for (auto* l : wheel->letterUIs) EXPECT_EQ(l->eventMonday->ActiveSelf(), l->Letter() == "E") << l->Letter();
  Quillo::GameController::IsDailyGame = true;
  SetLetters("LESEN");
  // The flag is static and would leak into later tests. Resetting it before the loop is fine
  // because the marks were decided when the letters were set.
  Quillo::GameController::IsDailyGame = false;
  for (auto* l : wheel->letterUIs) EXPECT_FALSE(l->eventMonday->ActiveSelf());
}

TEST_F(WheelLayoutTest, ShuffleButtonFromTheThirdLevelAndAtTheCentreInModeB) {
  struct Case {
    int centreMode, lastCompleted;
  };
  for (const Case& c : {Case{0, 1}, Case{0, 2}, Case{1, 2}}) {
    SCOPED_TRACE(c.centreMode * 10 + c.lastCompleted);
    MyRemoteConfigGame::ButtonShuffleAtCenter.indexMode = c.centreMode;
    Quillo::GameController* gc = nullptr;
    Build([&](engine::Scene& s) { gc = s.CreateObject("game")->AddComponent<Quillo::GameController>(); });
    // Progress is set after Build and before SetLetters, so the button has to follow it by the
    // time the letters are in place.
    gc->LastCompletedLevelNumber = c.lastCompleted;
    SetLetters("HAUS");
    engine::Object* button = wheel->btnSuffle->Owner();
    EXPECT_EQ(button->ActiveSelf(), c.lastCompleted > 1);
    EXPECT_EQ(wheel->imageSuffleB->ActiveSelf(), c.centreMode == 1);
    EXPECT_EQ(wheel->imageSuffleA->ActiveSelf(), c.centreMode == 0);
    if (c.centreMode == 1) {
      EXPECT_FLOAT_EQ(button->Transform().LocalScale().x, 1.7f);
      EXPECT_TRUE(Near(button->Transform().WorldPosition(), Centre()));
      EXPECT_FALSE(button->GetComponent<engine::Image>()->Enabled());
      // Hidden while connecting letters, back after the release.
      engine::EventSystem::PointerDown(At("H"));
      Frame();
      EXPECT_FALSE(button->ActiveSelf());
      engine::EventSystem::PointerUp(At("H"));
      Frame();
      EXPECT_TRUE(button->ActiveSelf());
    } else if (button->ActiveSelf()) {
      // A tap on the corner button shuffles.
      const Vec2 before = wheel->letterUIs[0]->Owner()->Transform().AnchoredPosition();
      const Vec2 p = button->Transform().WorldBounds().Center();
      engine::EventSystem::PointerDown(p);
      engine::EventSystem::PointerUp(p);
      // Longer than the shuffle, which ends within 0.4 s, so letter 0 is compared at its final
      // slot.
      Run(0.5f);
      EXPECT_FALSE(Near(wheel->letterUIs[0]->Owner()->Transform().AnchoredPosition(), before));
      EXPECT_TRUE(words.empty());
    }
    // The cases share one test body, so the scene is cleared here by hand; otherwise the next
    // Build would meet this case's objects.
    engine::SceneManager::Reset();
    engine::Runtime::FlushDestroyed();
  }
}

}  // namespace
}  // namespace wheel_test
