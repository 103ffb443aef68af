// The two small displays: the word events' letter row and the text box that picks its
// background by the text's length.
#include "engine/ui/GridLayoutGroup.h"
#include "game/puzzle/wheel/HorizoneSetupWord.h"
#include "game/puzzle/wheel/ShowHideBgByLengh.h"
#include "wheel_fixture.h"

namespace wheel_test {
namespace {

using Quillo::HorizoneSetupWord;

// Checks that the event row gives each letter of a word to one cell, hides the remaining cells and
// adds up what the cells return, and that the text box swaps its background past a length limit.
// The fake cell records its last ShowLetter arguments and returns a fixed 2, so tests read results
// back from it. The fixture owns the fakes while the row holds plain pointers to them. The delay,
// row counter and new-letter hooks are statics on HorizoneSetupWord, so TearDown clears them to
// keep them out of the next test.
class FakeCell : public Quillo::IEventLetterCell {
 public:
  explicit FakeCell(engine::Object* o) : obj(o) {}
  engine::Object* CellObject() override { return obj; }
  int ShowLetter(const std::string& l, float d, bool always) override {
    letter = l;
    delay = d;
    alwaysShow = always;
    return value;
  }
  engine::Object* obj;
  std::string letter;
  float delay = -1;
  bool alwaysShow = false;
  int value = 2;
};

class EventRowTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    Build([this](engine::Scene& s) {
      engine::Object* o = s.CreateObject("event_row");
      grid = o->AddComponent<engine::GridLayoutGroup>();
      setup = o->AddComponent<HorizoneSetupWord>();
      for (int i = 0; i < 6; ++i) owned.push_back(std::make_unique<FakeCell>(o->CreateChild("c" + std::to_string(i))));
    });
    setup->gridLayoutGroup = grid;
    for (auto& c : owned) setup->listCells.push_back(c.get());
    HorizoneSetupWord::TimeDelayAddMore = 0.5f;
    HorizoneSetupWord::IndexRowHaveNewLetter = 1;
  }
  void TearDown() override {
    HorizoneSetupWord::IsNewLetterWeekend = nullptr;
    HorizoneSetupWord::IsNewLetterTuesday = nullptr;
    HorizoneSetupWord::TimeDelayAddMore = 0;
    HorizoneSetupWord::IndexRowHaveNewLetter = 0;
    WheelTest::TearDown();
  }
  engine::GridLayoutGroup* grid = nullptr;
  HorizoneSetupWord* setup = nullptr;
  std::vector<std::unique_ptr<FakeCell>> owned;
};

TEST_F(EventRowTest, CellSideFollowsTheWidestRow) {
  struct Case {
    int maxCol, side;
  };
  // Five and seven columns both give 90, while eight shrinks the side to 79 and eleven to 58. Zero
  // columns must give side 0 rather than a division by zero.
  for (const Case& c : {Case{11, 58}, Case{5, 90}, Case{7, 90}, Case{8, 79}, Case{0, 0}}) {
    SCOPED_TRACE(c.maxCol);
    setup->SetupCell(c.maxCol);
    EXPECT_EQ(grid->cellSize, (engine::Vec2{float(c.side), float(c.side)}));
  }
}

TEST_F(EventRowTest, WordShowsItsLettersWithStaggeredDelaysAndCountsNewLetters) {
  HorizoneSetupWord::IsNewLetterWeekend = [](const std::string& l, int, int) { return l == "\xC3\x9C"; };
  // The word is four bytes but three letters, and at 2 per cell the sum is 6.
  const int sum = setup->SetupWord("T\xC3\x9CR", 3, true);  // TÜR
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(owned[1]->letter, "\xC3\x9C");
  // The third cell waits 0.7 s: 0.5 from TimeDelayAddMore plus 0.2 for its place at index 2.
  EXPECT_FLOAT_EQ(owned[2]->delay, 0.5f + 1 * 0.1f * 2);
  EXPECT_TRUE(owned[0]->alwaysShow);
  for (size_t i = 0; i < owned.size(); ++i) EXPECT_EQ(owned[i]->obj->ActiveSelf(), i < 3) << i;
  EXPECT_EQ(HorizoneSetupWord::IndexRowHaveNewLetter, 2);

  // The Tuesday row uses its own test; nothing new leaves the counter alone. Empty words sum to 0.
  EXPECT_EQ(setup->SetupWordTuesday("AB", 0), 4);
  // IsNewLetterTuesday is still null here, which has to count as nothing new.
  EXPECT_EQ(HorizoneSetupWord::IndexRowHaveNewLetter, 2);
  EXPECT_EQ(setup->SetupWord("", 0, false), 0);
  // "AB" left two cells visible, so the empty word has to hide them again.
  for (auto& c : owned) EXPECT_FALSE(c->obj->ActiveSelf());
}

TEST_F(EventRowTest, TextBoxBackgroundSwitchesAfterSeventyLetters) {
  auto* box = setup->Owner()->AddComponent<Quillo::ShowHideBgByLengh>();
  box->bgsmall = setup->Owner()->CreateChild("small");
  box->bgBig = setup->Owner()->CreateChild("big");
  // Umlauts are one letter each, though two bytes.
  std::string seventy;
  // This comes to 140 bytes, so a byte count would pick the big background too early.
  for (int i = 0; i < 70; ++i) seventy += "\xC3\xA4";
  box->CheckShowPopup(seventy);
  EXPECT_TRUE(box->bgsmall->ActiveSelf());
  EXPECT_FALSE(box->bgBig->ActiveSelf());
  box->CheckShowPopup(seventy + "a");
  EXPECT_FALSE(box->bgsmall->ActiveSelf());
  EXPECT_TRUE(box->bgBig->ActiveSelf());
}

}  // namespace
}  // namespace wheel_test
