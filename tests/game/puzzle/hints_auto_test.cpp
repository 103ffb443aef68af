// The automatic hint's timers, the start-of-level introductions, the first-level tutorial and
// the notification suggestion, on shipped levels with the frame clock driven by the test.
#include "engine/ui/Text.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/hints/TutorialShowIntro.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "tests/game/puzzle/hints_fixture.h"

namespace controller_test {
namespace {

using Quillo::LevelData;
using Quillo::WordData;

Quillo::WordBoard* Board(GameController* gc) {
  if (gc->CurrentActiveLevel.levelData->LevelType() == LevelData::Type::Grid) return gc->wordBoardGrid.Get();
  return gc->wordBoardList.Get();
}

TEST_F(HintsTest, TheAutomaticHintComesAfterTwentySecondsAndReturnsFifteenSecondsAfterATouch) {
  G::UseHintAutoWhenLongTimeNotFoundWord.indexMode = 0;  // the shipped value switches it off
  GameController* gc = Begin(3);
  Run(19.5f);
  EXPECT_FALSE(gc->isHintAuto);
  Run(1.f);
  ASSERT_TRUE(gc->isHintAuto);
  ASSERT_NE(gc->hintWordData, nullptr);
  const std::string word = gc->hintWordData->Word;
  EXPECT_FALSE(Board(gc)->ListHintAuto.empty());  // its hidden cells pulse

  gc->OnUserSelected();  // the player touches the wheel
  EXPECT_FALSE(gc->isHintAuto);
  EXPECT_TRUE(Board(gc)->ListHintAuto.empty());
  Run(14.5f);
  EXPECT_FALSE(gc->isHintAuto);
  Run(1.f);
  ASSERT_TRUE(gc->isHintAuto);
  EXPECT_EQ(gc->hintWordData->Word, word);

  // A found word clears it and waits the full twenty seconds again.
  for (const WordData& w : Words(gc))
    if (w.Word != word) {
      gc->OnWordSelected(w.Word);
      break;
    }
  EXPECT_FALSE(gc->isHintAuto);
  Run(19.f);
  EXPECT_FALSE(gc->isHintAuto);
}

TEST_F(HintsTest, TheAutomaticHintWaitsWhileTheWheelIsSwipedAndCanBeSwitchedOff) {
  G::UseHintAutoWhenLongTimeNotFoundWord.indexMode = 0;
  GameController* gc = Begin(3);
  Quillo::LetterWheel* wheel = gc->letterWheel.Get();
  wheel->state = Quillo::LetterWheel::State::Selecting;
  Run(25.f);
  EXPECT_FALSE(gc->isHintAuto);
  wheel->state = Quillo::LetterWheel::State::Idle;
  Run(2.6f);
  EXPECT_TRUE(gc->isHintAuto);

  G::UseHintAutoWhenLongTimeNotFoundWord.indexMode = 1;
  gc->WaitMinuteToAutoShowHint();
  Run(40.f);
  EXPECT_FALSE(gc->isHintAuto);
}

TEST_F(HintsTest, TheFirstLevelTutorialAcceptsOnlyItsWordAndLeadsThroughTheLevel) {
  GameController* gc = BeginAsNewPlayer();
  Quillo::TutorialShowIntro* tutorial = gc->tutorialShowIntro.Get();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(gc->isTutorial);
  EXPECT_TRUE(GameController::IsIntroSuggestStartGame());
  const std::vector<WordData> words = Words(gc);
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(gc->TutorialRequestedWord(), words[0].Word);
  const std::u32string letters = Quillo::LetterText::ToU32(words[0].Word);
  // „E-I-S“: the letters joined by hyphens in German quotes, in the box under the how-to-play text.
  std::string spelled;
  for (char32_t c : letters) spelled += (spelled.empty() ? "" : "-") + Quillo::LetterText::ToUtf8(std::u32string(1, c));
  EXPECT_EQ(gc->GetWordIntro(), "\u201E" + spelled + "\u201C");
  EXPECT_NE(tutorial->text->GetText().find(gc->GetWordIntro()), std::string::npos);
  EXPECT_TRUE(tutorial->IsTextBoxShown());
  Frame();  // the hand starts once the wheel is laid out, with the box still shown
  EXPECT_TRUE(tutorial->IsHandShown());
  EXPECT_EQ(tutorial->HandPath().size(), letters.size());
  EXPECT_EQ(tutorial->IsLineShown(), G::UseLineAtTutorial.IsModeB());

  tutorial->DismissTextBox();  // the player taps the box away: the hand keeps tracing the word
  EXPECT_TRUE(tutorial->IsHandShown());

  gc->OnWordSelected(words[1].Word);  // another board word is rejected with the warning
  EXPECT_FALSE(Found(gc, words[1].Word));
  EXPECT_TRUE(tutorial->IsTextBoxShown());
  EXPECT_TRUE(tutorial->IsHandShown());

  G::UseHintAutoWhenLongTimeNotFoundWord.indexMode = 0;
  gc->WaitMinuteToAutoShowHint();
  Run(30.f);
  EXPECT_FALSE(gc->isHintAuto);  // no automatic hint during the tutorial

  for (const WordData& w : words) {
    if (Found(gc, w.Word)) continue;
    EXPECT_EQ(gc->TutorialRequestedWord(), w.Word);
    gc->OnWordSelected(w.Word);
    EXPECT_TRUE(Found(gc, w.Word));
  }
  EXPECT_FALSE(gc->isTutorial);
  EXPECT_EQ(gc->LastCompletedLevelNumber, 1);
  Frame();
  EXPECT_FALSE(tutorial->IsHandShown());
  EXPECT_FALSE(tutorial->IsLineShown());
  EXPECT_FALSE(tutorial->IsTextBoxShown());

  gc->LastCompletedLevelNumber = 0;  // the tutorial runs once only
  gc->StartLevel(1);
  EXPECT_FALSE(gc->isTutorial);
  EXPECT_TRUE(GameController::IsIntroSuggestStartGame());
}

TEST_F(HintsTest, TheHintIntroductionsOpenOnceAtTheirUnlockLevels) {
  struct Case {
    int lastCompleted;
    const char* popup;
  };
  GameController* gc = Begin(2);
  for (const Case& c : {Case{4, "poupIntroHint"}, Case{19, "poupIntroHintTarget"}}) {
    SCOPED_TRACE(c.popup);
    for (int round = 0; round < 2; ++round) {
      gc->LastCompletedLevelNumber = c.lastCompleted;
      gc->StartLevel(c.lastCompleted + 1);
      const std::vector<std::string> closed = CloseEveryPopupUntil([] { return false; });
      std::string all;
      for (const std::string& id : closed) all += id + " ";
      EXPECT_EQ(std::count(closed.begin(), closed.end(), c.popup), round == 0 ? 1 : 0) << all;
    }
  }
}

TEST_F(HintsTest, TheNotificationSuggestsOneHiddenLetterOfAnUnfoundWord) {
  GameController* gc = BeginLevelOfType(LevelData::Type::Grid);
  ASSERT_NE(gc, nullptr);
  const WordData& first = Words(gc).front();
  const std::u32string letters = Quillo::LetterText::ToU32(first.Word);
  EXPECT_EQ(gc->FullWordSuggetForNotification, first.Word);
  EXPECT_EQ(Quillo::LetterText::LetterCount(gc->WordSuggetForNotification), int(letters.size() * 2 - 1));
  EXPECT_TRUE(log.Contains("FullWordSuggetForNotification = " + first.Word));

  gc->OnWordSelected(first.Word);  // the word just found is skipped
  EXPECT_NE(gc->FullWordSuggetForNotification, first.Word);
  gc->FindWordSugget(gc->CurrentActiveLevel, 2, "");
  EXPECT_TRUE(gc->WordSuggetForNotification.empty());
  EXPECT_TRUE(gc->FullWordSuggetForNotification.empty());
}

}  // namespace
}  // namespace controller_test
