// The automatic hint on the wheel: letters pulse and the row is rebuilt letter by letter, over
// and over, until the effect is reset.
#include "engine/ui/Text.h"
#include "wheel_fixture.h"

namespace wheel_test {
namespace {

class WheelHintTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    Build();
    SetLetters("HAUSE");
    wheel->OnNeedRemoveAllSelected = [this] {
      ++removals;
      calls.push_back("clear");
      row->RemoveChild();
    };
    wheel->OnSelectedLettersUpdated.Connect([this](const std::string& s) { calls.push_back(s); });
  }
  Quillo::LetterUI* Letter(const std::string& text) const { return wheel->GetLetterByText(text)[0]; }
  float ScaleOf(const std::string& text) const { return Letter(text)->Owner()->Transform().LocalScale().x; }

  int removals = 0;
  std::vector<std::string> calls;
};

TEST_F(WheelHintTest, RebuildsTheRowLetterByLetterAndRepeats) {
  wheel->ShowHintLetter("HA_");  // total 0.9 s
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"clear", "H"}));
  Run(0.3f);
  EXPECT_EQ(calls.back(), "A");
  Run(0.3f);
  EXPECT_EQ(calls.back(), "_");
  ASSERT_EQ(row->list.size(), 3u);
  EXPECT_EQ(row->TileLetter(2), "_");
  // Each letter comes again 0.9 + 5 s after it was shown; the row is cleared first.
  calls.clear();
  Run(5.0f);
  EXPECT_TRUE(calls.empty());
  Run(0.4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"clear", "H"}));
  EXPECT_EQ(removals, 2);

  wheel->ResetEffect();
  calls.clear();
  Run(12);
  EXPECT_TRUE(calls.empty());
}

TEST_F(WheelHintTest, HintedLettersPulseGreenUntilReset) {
  const float rest = ScaleOf("A");
  wheel->ShowHintLetter("AS");  // A at once, S after 0.3 s; total 0.6 s
  Frame();
  EXPECT_EQ(Letter("A")->letterText->GetColor(), Quillo::LetterUI::kHintTextColor);
  EXPECT_EQ(Letter("S")->letterText->GetColor(), Quillo::LetterUI::kHintTextColor);
  EXPECT_FALSE(Letter("H")->isUserEffect);
  Run(0.3f);
  EXPECT_NEAR(ScaleOf("A"), rest * 1.3f, 0.02f);  // peak of A's pulse
  EXPECT_LT(ScaleOf("S"), rest * 1.06f);          // S is just starting
  Run(0.3f);
  EXPECT_NEAR(ScaleOf("A"), rest, 0.02f);
  EXPECT_NEAR(ScaleOf("S"), rest * 1.3f, 0.02f);
  // A pulses again 0.6 + 2 s after its pulse ended.
  Run(2.4f);
  EXPECT_NEAR(ScaleOf("A"), rest, 0.02f);
  Run(0.5f);
  EXPECT_GT(ScaleOf("A"), rest * 1.1f);

  wheel->ResetEffect();
  EXPECT_FLOAT_EQ(ScaleOf("A"), rest);
  EXPECT_EQ(Letter("A")->letterText->GetColor(), Letter("A")->normalTextColor);
  Run(4);
  EXPECT_FLOAT_EQ(ScaleOf("A"), rest);
  EXPECT_FLOAT_EQ(ScaleOf("S"), rest);
}

}  // namespace
}  // namespace wheel_test
