// The paid hints on shipped levels: prices and free counts, the missing-coins popup, the target
// cell, several letters at once and words completed by revealed letters.
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "tests/game/puzzle/hints_fixture.h"

namespace controller_test {
namespace {

using Quillo::LevelData;
using Quillo::WordData;

TEST_F(HintsTest, ARandomHintIsFreeWhileCountedThenCostsCoinsAndNeedsThem) {
  GameController* gc = Begin(1);
  // One free hint is in stock, so the first ShowHint below uses up the count and leaves the coins
  // alone, while the second finds the count at zero and takes the price.
  GameController::SetCountingKeyHint1(1);
  const int coins = gc->Coins();
  const int hidden = HiddenLetters(gc);
  const WordData& first = Words(gc).front();
  // The index is read before any hint, because revealing a letter changes which one is the next
  // hidden letter of the word.
  const int expectedIndex = gc->GetHintIndex(gc->CurrentActiveLevel, first);

  gc->ShowHint();
  EXPECT_EQ(GameController::CountingKeyHint1(), 0);
  EXPECT_EQ(gc->Coins(), coins);
  EXPECT_EQ(HiddenLetters(gc), hidden - 1);
  EXPECT_EQ(gc->countTotalHint, 1);
  EXPECT_EQ(GameController::CountHintRandom(), 1);
  // The earliest hidden position wins; among equals the earlier word.
  if (expectedIndex == 0) EXPECT_TRUE(Save(gc).hintIndicesUsed[first.Word][0]);

  gc->ShowHint();
  EXPECT_EQ(GameController::CountingKeyHint1(), 0);
  // The price of 10 is compared exactly, with no allowance for a coin paid back as in the target
  // test, so the letter revealed here must not lie on a coin cell.
  EXPECT_EQ(gc->Coins(), coins - 10);
  EXPECT_EQ(HiddenLetters(gc), hidden - 2);

  // Mode 1 raises both prices. It goes back to 0 before the next step, which relies on the price
  // of 10.
  G::PriceToHint.indexMode = 1;
  EXPECT_EQ(gc->CoinCostPerHint(), 250);
  EXPECT_EQ(gc->CoinCostPerTargetHint(), 350);
  G::PriceToHint.indexMode = 0;

  // Nine coins are one short of the price. PrepareShowHint still only asks, and the balance is
  // refused in ShowHint, which must then change neither coins nor letters.
  gc->SetCoins(9);
  gc->PrepareShowHint();  // no free hint: the confirmation popup asks first
  EXPECT_EQ(TopPopup(), "poupAskHint");
  CloseTopPopup();
  Frame(30);
  gc->ShowHint();
  EXPECT_EQ(TopPopup(), "not_enough_coins");
  EXPECT_EQ(gc->Coins(), 9);
  EXPECT_EQ(HiddenLetters(gc), hidden - 2);
}

TEST_F(HintsTest, FreeCountsAreNeverStoredBelowZero) {
  Begin(1);
  GameController::SetCountingKeyHint1(-4);
  GameController::SetCountingKeyHintTarget(-1);
  // The fallback of 99 tells a stored zero from a key that was never written.
  EXPECT_EQ(prefs.GetInt("COUNT_HINT_FREE", 99), 0);
  EXPECT_EQ(prefs.GetInt("COUNT_HINT_TARGET_FREE", 99), 0);
}

TEST_F(HintsTest, ATargetHintRevealsTheTappedHiddenCellOnceAndEndsTheSelection) {
  GameController* gc = BeginLevelOfType(LevelData::Type::Grid);
  ASSERT_NE(gc, nullptr);
  GameController::SetCountingKeyHintTarget(0);
  const WordData& word = Words(gc).back();
  // This is the cell of the word's second letter, index 1, which the grid check below compares
  // with the same index.
  const auto [r, c] = GameController::GetPlaceLetterOnCharacterGrid({}, word, 1);
  const int coins = gc->Coins();
  const int hidden = HiddenLetters(gc);

  gc->OnWordBoardCellClicked(r, c);  // outside the selection mode: nothing
  EXPECT_EQ(HiddenLetters(gc), hidden);

  gc->PrepareShowHintTarget();  // no free hint left: asked first
  EXPECT_EQ(TopPopup(), "poupAskHintTarget");
  CloseTopPopup();
  Frame(30);
  // The mode is switched on twice before a cell is taken, yet the balance below allows for one
  // price of 25 only, so a cancelled choice must not add a second charge.
  gc->TogglePlayerSelectingHint();
  ASSERT_TRUE(gc->PlayerSelectingHint);
  gc->PrepareShowHintTarget();  // the button ends a choice under way instead of asking again
  EXPECT_FALSE(gc->PlayerSelectingHint);
  EXPECT_EQ(TopPopup(), "");
  gc->TogglePlayerSelectingHint();
  gc->OnWordBoardCellClicked(-1, 500);  // off the board
  EXPECT_TRUE(gc->PlayerSelectingHint);
  gc->OnWordBoardCellClicked(r, c);
  EXPECT_FALSE(gc->PlayerSelectingHint);
  EXPECT_EQ(HiddenLetters(gc), hidden - 1);
  // The grid holds one code point per cell, so the word is converted before indexing; in UTF-8 an
  // umlaut would take two bytes and shift the index.
  EXPECT_EQ(Save(gc).characterGrid[size_t(r)][size_t(c)], Quillo::LetterText::ToU32(word.Word)[1]);
  // Starting from 500 coins, for example, the result must be 475, or 476 when the cell holds a
  // coin.
  EXPECT_LE(gc->Coins(), coins - 25 + 1);  // a coin on the cell pays one back
  EXPECT_GE(gc->Coins(), coins - 25);
  EXPECT_EQ(GameController::CountingKeyHintTarget(), 0);
  Quillo::WordBoardCell* cell = gc->wordBoardGrid->GetCellByIndex(r, c);
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(cell->CurrentState, Quillo::WordBoardCell::State::Blank);

  // A revealed cell is ignored and the mode stays on; short of coins the mode does not start.
  gc->TogglePlayerSelectingHint();
  gc->OnWordBoardCellClicked(r, c);
  EXPECT_TRUE(gc->PlayerSelectingHint);
  EXPECT_EQ(HiddenLetters(gc), hidden - 1);
  gc->TogglePlayerSelectingHint();
  EXPECT_FALSE(gc->PlayerSelectingHint);
  // One coin below the price of 25.
  gc->SetCoins(24);
  gc->TogglePlayerSelectingHint();
  EXPECT_FALSE(gc->PlayerSelectingHint);
  EXPECT_EQ(TopPopup(), "not_enough_coins");
}

TEST_F(HintsTest, AMultiHintRevealsUpToFiveLettersOnBothBoardTypes) {
  for (LevelData::Type type : {LevelData::Type::Grid, LevelData::Type::List}) {
    SCOPED_TRACE(int(type));
    GameController* gc = BeginLevelOfType(type);
    if (!gc) {
      // A missing list level is tolerated, but a missing grid level fails the test.
      ASSERT_EQ(type, LevelData::Type::List) << "the catalogue has grid levels";
      continue;  // no list level early in the catalogue
    }
    gc->SetCoins(500);
    const int hidden = HiddenLetters(gc);
    gc->ShowMultiHint();
    // A board with fewer than five hidden letters is simply emptied: with 3 hidden, min gives 3
    // and none remain.
    EXPECT_EQ(HiddenLetters(gc), hidden - std::min(5, hidden));
    EXPECT_LE(gc->Coins(), 450 + 5);  // coin cells pay one each
    EXPECT_GE(gc->Coins(), 450);
    // One coin below the price of 50, so nothing may be charged.
    gc->SetCoins(49);
    gc->ShowMultiHint();
    EXPECT_EQ(TopPopup(), "not_enough_coins");
    EXPECT_EQ(gc->Coins(), 49);
    CloseTopPopup();
    Frame(30);
    // The next board type gets a newly started game.
    RestartGame();
  }
}

TEST_F(HintsTest, ACrossingWordRevealedByHintsCompletesWithItsNeighbour) {
  GameController* gc = BeginLevelOfType(LevelData::Type::Grid);
  ASSERT_NE(gc, nullptr);
  const WordData* first = nullptr;
  const WordData* cross = nullptr;
  // Looks for two words of different direction that share a cell. Once a pair is found, the test
  // of first in the inner loop keeps later rounds from replacing it; both pointers are set
  // together, so checking cross is enough.
  for (const WordData& a : Words(gc))
    for (const WordData& b : Words(gc))
      for (int i = 0; !first && a.IsVerticalOnBoard != b.IsVerticalOnBoard && i < Quillo::LetterText::LetterCount(a.Word); ++i) {
        const auto [r, c] = GameController::GetPlaceLetterOnCharacterGrid({}, a, i);
        if (b.Covers(r, c)) first = &a, cross = &b;
      }
  ASSERT_NE(cross, nullptr);
  const Quillo::ActiveLevel level = gc->CurrentActiveLevel;
  // Reveals the crossing word except for the shared cell, so it must still count as unfound. With
  // ERDE crossing ÄHRE at its first E, only R, D and E are shown here.
  for (int i = 0; i < Quillo::LetterText::LetterCount(cross->Word); ++i) {
    const auto [r, c] = GameController::GetPlaceLetterOnCharacterGrid({}, *cross, i);
    if (!first->Covers(r, c)) gc->ShowLetterForHint(level, *cross, i);
  }
  EXPECT_FALSE(Found(gc, cross->Word));
  // The shared cell is filled in this pass, so finishing the first word must also complete the
  // crossing one, and enter it only once.
  for (int i = 0; i < Quillo::LetterText::LetterCount(first->Word); ++i) gc->ShowLetterForHint(level, *first, i);
  EXPECT_TRUE(Found(gc, first->Word));
  EXPECT_TRUE(Found(gc, cross->Word));
  EXPECT_EQ(std::count(Save(gc).foundWords.begin(), Save(gc).foundWords.end(), cross->Word), 1);
  // No hidden letter is left in the word, which is reported as -1.
  EXPECT_EQ(gc->GetHintIndex(level, *cross), -1);
  gc->OnWordSelected(cross->Word);
  EXPECT_EQ(gc->TypeFoundWord, Quillo::ETypeFoundWord::Already);
}

TEST_F(HintsTest, HintsThatRevealTheWholeBoardCompleteTheLevel) {
  GameController* gc = Begin(1);
  // Enough that coins never end the loop: 200 hints cost 50000 even at the higher price of 250.
  // The limit of 200 ends the loop if the level never completes.
  gc->SetCoins(100000);
  for (int i = 0; i < 200 && !gc->IsEndingLevel(); ++i) gc->ShowHint();
  EXPECT_TRUE(gc->IsEndingLevel());
  EXPECT_EQ(gc->LastCompletedLevelNumber, 1);
}

}  // namespace
}  // namespace controller_test
