// Swiped words on the shipped catalogue's first levels: the verdict order, crossing words, coin
// cells, bonus words and the level end, judged through the game controller as the wheel calls it.
#include <algorithm>

#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/WordData.h"
#include "game/puzzle/words/WordSubmission.h"
#include "tests/game/puzzle/controller_fixture.h"

namespace controller_test {
namespace {

using Quillo::ETypeFoundWord;
using Quillo::LevelData;
using Quillo::WordData;
using G = Quillo::MyRemoteConfigGame;

// Starts a catalogue level, submits words with OnWordSelected and reads the outcome from the
// controller: TypeFoundWord for the verdict, the level save for progress and Coins for pay. The
// coin label is separate state that lags behind the balance while coins fly, so tests that watch a
// flight step time with Run and Frame. Begin comes first in each test, because it sets the reward
// modes before the level starts. Level and Found refer to whichever level is active when they are
// called.
class WordsTest : public ControllerTest {
 protected:
  GameController* Begin(int number) {
    G::RewardCoinEachMainWordFound.indexMode = 0;  // only coin cells pay
    G::RewardCoinEachMainWordFoundVersion3.indexMode = 0;
    GameController* gc = StartGame();
    gc->StartLevel(number);
    Frame();
    return gc;
  }
  static const LevelData& Level(GameController* gc) { return *gc->CurrentActiveLevel.levelData; }
  // Must return a reference: callers take begin() and end() from two separate calls, and with
  // copies those would belong to different vectors.
  static std::vector<std::string>& Found(GameController* gc) { return gc->CurrentActiveLevel.levelSaveData->foundWords; }
  static bool Has(const std::vector<std::string>& v, const std::string& w) {
    return std::find(v.begin(), v.end(), w) != v.end();
  }
  // The first Grid level among the first 200 that `pick` accepts.
  GameController* BeginGridLevel(const std::function<bool(const LevelData&)>& pick) {
    // One controller steps through the levels, and the accepted one is left running. Pointers that
    // `pick` stored into its words therefore stay usable. Null means no level matched, so callers
    // assert on the result.
    GameController* gc = Begin(1);
    for (int n = 1; n <= 200; ++n) {
      gc->StartLevel(n);
      Frame();
      const LevelData* l = gc->CurrentActiveLevel.levelData;
      if (l && l->LevelType() == LevelData::Type::Grid && pick(*l)) return gc;
    }
    return nullptr;
  }
};

TEST_F(WordsTest, ABoardWordIsFirstFoundThenAlreadyAndCountsOnce) {
  GameController* gc = Begin(1);
  const std::string word = Level(gc).Words().front().Word;
  // This counter is compared as a difference, so its starting value does not matter;
  // TempCountPointWordMainGame is checked against 1 and has to start the level at 0.
  const int points = GameController::CountPointMainAndBonusWordInGame();

  gc->OnWordSelected(Quillo::LetterText::ToLowerUtf8(word));  // case does not matter for a board word
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::FirstFound);
  EXPECT_EQ(std::count(Found(gc).begin(), Found(gc).end(), word), 1);
  EXPECT_EQ(GameController::CountPointMainAndBonusWordInGame(), points + 1);
  EXPECT_EQ(GameController::TempCountPointWordMainGame, 1);

  gc->OnWordSelected(word);
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::Already);
  EXPECT_EQ(std::count(Found(gc).begin(), Found(gc).end(), word), 1);
  EXPECT_EQ(GameController::CountPointMainAndBonusWordInGame(), points + 1);
}

TEST_F(WordsTest, BonusWordsCountOnceAndNeedTheDictionary) {
  GameController* gc = Begin(1);
  gc->OnWordSelected("ZZQX");
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::Wrong);  // not loaded yet, or not a word

  Quillo::WordDictionary dictionary;
  dictionary.Add("STRASSE", "Weg");
  gc->SetDictionary(std::move(dictionary));
  const int coins = gc->Coins();
  // Matching has to fold both case and spelling: the entry is STRASSE, while the swipe is lower
  // case with a sharp s.
  gc->OnWordSelected("straße");
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::ExtraWord);
  gc->OnWordSelected("straße");
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::Already);
  EXPECT_EQ(gc->CurrentActiveLevel.levelSaveData->extraWords, 1);
  EXPECT_TRUE(gc->CheckIsWordExtraIsFound("straße"));
  EXPECT_EQ(gc->Coins(), coins + 5);  // mode A of the bonus-coin config pays 5 per new bonus word
  gc->OnWordSelected("ZZQX");
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::Wrong);
}

TEST_F(WordsTest, ACrossingWordRevealedByHintsCompletesWithItsNeighbour) {
  const WordData* first = nullptr;
  const WordData* cross = nullptr;
  GameController* gc = BeginGridLevel([&](const LevelData& l) {
    for (const WordData& a : l.Words())
      for (const WordData& b : l.Words())
        if (a.IsVerticalOnBoard != b.IsVerticalOnBoard) {
          // Two words cross when they run in different directions and one covers a cell of the
          // other. More than two words are required, so completing this pair does not end the
          // level.
          for (int i = 0; i < Quillo::LetterText::LetterCount(a.Word); ++i) {
            const auto [r, c] = GameController::GetPlaceLetterOnCharacterGrid({}, a, i);
            if (b.Covers(r, c) && l.Words().size() > 2) {
              first = &a;
              cross = &b;
              return true;
            }
          }
        }
    return false;
  });
  ASSERT_NE(gc, nullptr);
  // Hints revealed every letter of the crossing word but the shared one.
  for (int i = 0; i < Quillo::LetterText::LetterCount(cross->Word); ++i) {
    const auto [r, c] = GameController::GetPlaceLetterOnCharacterGrid({}, *cross, i);
    if (!first->Covers(r, c)) gc->PlaceLetterOnCharacterGrid(gc->CurrentActiveLevel, *cross, i);
  }
  gc->OnWordSelected(first->Word);
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::FirstFound);
  EXPECT_TRUE(Has(Found(gc), first->Word));
  // The crossing word was never submitted, yet it must be saved as found.
  EXPECT_TRUE(Has(Found(gc), cross->Word));
  gc->OnWordSelected(cross->Word);
  EXPECT_EQ(gc->TypeFoundWord, ETypeFoundWord::Already);
}

TEST_F(WordsTest, CoinCellsPayOnceAndFlyToTheBalance) {
  GameController* gc = BeginGridLevel([](const LevelData& l) {
    return std::any_of(l.Words().begin(), l.Words().end(), [](const WordData& w) { return !w.CoinIndices.empty(); });
  });
  ASSERT_NE(gc, nullptr);
  // The loop has no break, so this ends up as the last word with coins. It cannot be null, as the
  // level was picked for having one.
  const WordData* coined = nullptr;
  for (const WordData& w : Level(gc).Words())
    if (!w.CoinIndices.empty()) coined = &w;
  const int before = gc->Coins();
  const int cells = int(coined->CoinIndices.size());
  gc->OnWordSelected(coined->Word);
  ASSERT_EQ(gc->TypeFoundWord, ETypeFoundWord::FirstFound);
  // Crossing words completed with it may carry coins too, so at least the word's own cells pay.
  const int paid = gc->Coins() - before;
  EXPECT_GE(paid, cells);
  Quillo::CoinController* display = Quillo::CoinController::Instance();
  ASSERT_NE(display, nullptr);
  // Puts the label back to the balance before the payment, so the check below can tell a waiting
  // label from an updated one.
  display->SetCoinsText(before);
  Run(0.5f);
  Frame();
  EXPECT_GT(display->CoinsInFlight(), 0);
  EXPECT_EQ(display->ShownCoins(), before);  // the label waits for the coins
  Run(3.f);
  EXPECT_EQ(display->CoinsInFlight(), 0);
  EXPECT_EQ(display->ShownCoins(), gc->Coins());

  gc->OnWordSelected(coined->Word);  // again: already found, nothing paid
  EXPECT_EQ(gc->Coins() - before, paid);
}

TEST_F(WordsTest, SpendingOrAHintCoinDuringACoinFlightNeverMakesTheLabelDropBack) {
  GameController* gc = BeginGridLevel([](const LevelData& l) {
    return std::any_of(l.Words().begin(), l.Words().end(), [](const WordData& w) { return !w.CoinIndices.empty(); });
  });
  ASSERT_NE(gc, nullptr);
  Quillo::CoinController* display = Quillo::CoinController::Instance();
  ASSERT_NE(display, nullptr);
  const int before = gc->Coins();
  display->SetCoinsText(before);
  for (const WordData& w : Level(gc).Words())
    if (!w.CoinIndices.empty()) {
      gc->OnWordSelected(w.Word);
      break;
    }
  const int paid = gc->Coins() - before;
  ASSERT_GT(paid, 0);
  Run(0.5f);
  Frame();
  ASSERT_GT(display->CoinsInFlight(), 0);
  // For example, with 100 before and 3 paid, the balance goes from 103 to 93 while the label shows
  // 90; the 3 are added as they land.
  gc->AddMoreCoins(-10);  // spent while the coins fly: the label shows it, not the coins still flying
  EXPECT_EQ(display->ShownCoins(), before - 10);
  // A second delivery (a hinted coin cell) overlapping the first.
  const int hinted = gc->Coins();
  // Changes the balance but not the label, so the old and new balance are passed to AnimateCoins
  // as the range to show.
  gc->GiveCoins(1, false);
  display->AnimateCoins(hinted, gc->Coins(), {display->Owner()});
  int shown = display->ShownCoins();
  // Checked every frame, since a drop that lasts a single frame would be missed by looking only at
  // the end.
  for (int i = 0; i < 240; ++i) {
    Frame();
    EXPECT_GE(display->ShownCoins(), shown) << "frame " << i;
    shown = display->ShownCoins();
  }
  EXPECT_EQ(display->CoinsInFlight(), 0);
  EXPECT_EQ(shown, gc->Coins());
}

TEST_F(WordsTest, TheLastWordCompletesTheLevel) {
  GameController* gc = Begin(1);
  // A copy, so the loop does not depend on the level's data while its last submission ends the
  // level.
  const std::vector<WordData> words = Level(gc).Words();
  // Words already completed through crossings are skipped.
  for (const WordData& w : words)
    if (!Has(Found(gc), w.Word)) gc->OnWordSelected(w.Word);
  EXPECT_TRUE(gc->IsEndingLevel());
  EXPECT_EQ(gc->LastCompletedLevelNumber, 1);
}

TEST_F(WordsTest, GrantsChangeTheBalanceAndOnlySomeRefreshTheLabel) {
  GameController* gc = Begin(1);
  Quillo::CoinController* display = Quillo::CoinController::Instance();
  ASSERT_NE(display, nullptr);
  gc->SetCoins(100);
  display->SetCoinsText(100);
  gc->coinsMultiplier = 3;
  // The multiplier applies here: 100 + 2 * 3 = 106.
  gc->GiveCoins(2, true);
  EXPECT_EQ(gc->Coins(), 106);
  EXPECT_EQ(display->ShownCoins(), 100);  // callers animate
  // Not multiplied: 106 + 4 = 110. The label jumps from 100 to the full balance, catching up on
  // the 6 it had not shown.
  gc->AddMoreCoins(4);
  EXPECT_EQ(display->ShownCoins(), 110);

  const int bought = GameController::CountAllCoinsPurchase();
  const int hints = GameController::CountingKeyHint1();
  // The multiplier is still 3, but the pack adds exactly 1000 to 110.
  gc->GiveCoinsIAPSparPaket(1000);
  EXPECT_EQ(gc->Coins(), 1110);
  EXPECT_EQ(GameController::CountAllCoinsPurchase(), bought + 1000);
  EXPECT_EQ(GameController::CountingKeyHint1(), hints + 5);
  EXPECT_TRUE(GameController::IsPurchasedAnyCoin());

  // A non-zero count shows that the purchase clears it, besides paying 500 (1110 to 1610).
  Quillo::ExtraWords::SetCountExtra(20);
  gc->GiveCoinsIAPBonusWord();
  EXPECT_EQ(gc->Coins(), 1610);
  EXPECT_EQ(Quillo::ExtraWords::CountExtra(), 0);
}

TEST(CoinLabel, GroupsDigitsAboveNine) {
  // Digits are grouped in threes from the right, so 12345 splits into 12 and 345, and a million
  // needs two dots.
  for (auto [value, text] : std::vector<std::pair<int, std::string>>{{9, "9"}, {12345, "12.345"}, {1000000, "1.000.000"}})
    EXPECT_EQ(Quillo::MainGrid::FormatNumber(value), text);
}

}  // namespace
}  // namespace controller_test
