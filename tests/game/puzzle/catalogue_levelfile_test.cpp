// Level files: lazy parse, word order, board ranges, word lookups, bad files and the background rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "engine/core/Log.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"

namespace catalogue_test {
namespace {

using Quillo::LevelData;
using Quillo::WordData;

// A grid level whose words are listed out of order; TÜREN and TÜR carry an umlaut (2 bytes).
const char* kGridLevel = R"({"id":"tueren","type":0,"letters":"TÜREN","words":[
  {"word":"TÜREN","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},
  {"word":"RENT","awardCoins":true,"vertical":true,"rowIndex":2,"colIndex":5,"coinIndices":[1,3]},
  {"word":"UNTER","awardCoins":false,"vertical":false,"rowIndex":9,"colIndex":0,"coinIndices":[]},
  {"word":"NUR","awardCoins":false,"vertical":false,"rowIndex":7,"colIndex":0,"coinIndices":[]},
  {"word":"TÜR","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[]},
  {"word":"TREU","awardCoins":false,"vertical":false,"rowIndex":4,"colIndex":0,"coinIndices":[]}
],"rowCount":10,"colCount":6})";

// Gives each test a temporary asset folder and a way to turn JSON text into a level. The level
// starts with just its file name, and the first accessor that needs the contents reads the file.
class CatalogueLevelFileTest : public ::testing::Test {
 protected:
  // Nothing is parsed here. Each call overwrites the same file, so a level must be read through an
  // accessor before the next Load in the same test, or it would see the later text.
  LevelData Load(const std::string& text) {
    assets.Write("Levels/test.json", text);
    LevelData l;
    l.levelFileContents = "test";
    return l;
  }
  // The folder must outlive the levels, because they open their file late.
  TempAssets assets;
};

// Copies the word texts in the level's own order. The call to Words may trigger the parse, so a
// test that checks messages has to start its log capture before calling this.
std::vector<std::string> WordsOf(const LevelData& l) {
  std::vector<std::string> out;
  for (const WordData& w : l.Words()) out.push_back(w.Word);
  return out;
}

TEST_F(CatalogueLevelFileTest, ParsesGridLevelWithWordsSortedByLengthThenAlphabet) {
  LevelData l = Load(kGridLevel);
  // Reading the flag does not load anything. Id in the next line is the first accessor that needs
  // the file, and the flag flips with it.
  EXPECT_FALSE(l.isLoaded);
  EXPECT_EQ(l.Id(), "tueren");
  EXPECT_TRUE(l.isLoaded);
  EXPECT_EQ(l.LevelType(), LevelData::Type::Grid);
  // The wheel text takes six bytes in UTF-8 because Ü needs two, but it must come out as five
  // letters.
  EXPECT_EQ(l.LettersU32(), U"TÜREN");
  EXPECT_EQ(l.LettersU32().size(), 5u);
  EXPECT_EQ(l.BoardRows(), 10);
  EXPECT_EQ(l.BoardCols(), 6);
  // Lengths are 3, 3, 4, 4, 5 and 5, with ties in alphabetical order. Counting bytes would give
  // TÜR a length of 4 and move it behind TREU, and TÜREN would land behind UNTER.
  EXPECT_EQ(WordsOf(l), (std::vector<std::string>{"NUR", "TÜR", "RENT", "TREU", "TÜREN", "UNTER"}));

  // End cells count letters, not bytes.
  const WordData* tueren = l.GetLevelWordData("TÜREN");
  ASSERT_NE(tueren, nullptr);
  // TÜREN lies across from column 0, so its last column is 0 + 5 - 1 = 4 and its row does not
  // change. With bytes the result would be 5.
  EXPECT_EQ(tueren->BoardRowEndIndex, 0);
  EXPECT_EQ(tueren->BoardColEndIndex, 4);
  const WordData* rent = l.GetLevelWordData("RENT");
  ASSERT_NE(rent, nullptr);
  EXPECT_TRUE(rent->IsVerticalOnBoard);
  // RENT runs down from row 2, so its last row is 2 + 4 - 1 = 5, while the column stays 5.
  EXPECT_EQ(rent->BoardRowStartIndex, 2);
  EXPECT_EQ(rent->BoardRowEndIndex, 5);
  EXPECT_EQ(rent->BoardColEndIndex, 5);
  EXPECT_TRUE(rent->AwardCoins);
  EXPECT_EQ(rent->CoinIndices, (std::vector<int>{1, 3}));
}

TEST_F(CatalogueLevelFileTest, FindsWordsByCell) {
  LevelData l = Load(kGridLevel);
  int i = -1;
  // RENT covers rows 2 to 5 of column 5. Row 4 is therefore its letter at index 4 - 2 = 2, which
  // comes back through the last argument.
  const WordData* w = l.GetLevelWordData(4, 5, i);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Word, "RENT");
  EXPECT_EQ(i, 2);
  // (0,0) starts two words; the first in word order wins.
  w = l.GetLevelWordData(0, 0, i);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Word, "TÜR");
  EXPECT_EQ(i, 0);
  // TÜR runs down column 0 and does not reach this cell, so TÜREN is found, with the column
  // distance 3 as the letter index.
  w = l.GetLevelWordData(0, 3, i);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Word, "TÜREN");
  EXPECT_EQ(i, 3);
  EXPECT_EQ(l.GetLevelWordData(6, 5, i), nullptr);  // one past the end of RENT
  // A miss resets the index from the earlier 3 to 0. Since 0 is also a valid first letter, callers
  // must test the pointer and not the index.
  EXPECT_EQ(i, 0);

  // This overload takes the direction first and then row and column. Cell (0,4) ends the
  // horizontal TÜREN, and no vertical word passes through it. Cell (2,0) ends the vertical TÜR.
  ASSERT_NE(l.GetLevelWordData(false, 0, 4), nullptr);
  EXPECT_EQ(l.GetLevelWordData(false, 0, 4)->Word, "TÜREN");
  EXPECT_EQ(l.GetLevelWordData(true, 0, 4), nullptr);
  ASSERT_NE(l.GetLevelWordData(true, 2, 0), nullptr);
  EXPECT_EQ(l.GetLevelWordData(true, 2, 0)->Word, "TÜR");
}

// Case is folded for umlauts too, but an umlaut is not the same as its base vowel: "tür" finds TÜR
// and "tur" finds nothing.
TEST_F(CatalogueLevelFileTest, WordLookupIgnoresCaseIncludingUmlauts) {
  LevelData l = Load(kGridLevel);
  const std::pair<const char*, const char*> cases[] = {
      {"türen", "TÜREN"}, {"Türen", "TÜREN"}, {"tür", "TÜR"}, {"unter", "UNTER"}, {"RENT", "RENT"},
      {"tur", nullptr},   {"tor", nullptr},    {"", nullptr}};
  for (auto [query, expected] : cases) {
    const WordData* w = l.GetLevelWordData(std::string(query));
    if (!expected) {
      EXPECT_EQ(w, nullptr) << query;
    } else {
      ASSERT_NE(w, nullptr) << query;
      EXPECT_EQ(w->Word, expected);
    }
  }
}

// A list level has no board, so position, direction, coin cells and board size from the file are
// dropped even though the JSON gives them. AwardCoins is kept.
TEST_F(CatalogueLevelFileTest, ListLevelKeepsIndicesAtZero) {
  LevelData l = Load(R"({"id":"liste","type":1,"letters":"ÄRA","words":[
    {"word":"ÄRA","awardCoins":true,"vertical":true,"rowIndex":3,"colIndex":3,"coinIndices":[0]}],
    "rowCount":5,"colCount":5})");
  EXPECT_EQ(l.LevelType(), LevelData::Type::List);
  ASSERT_EQ(l.Words().size(), 1u);
  const WordData& w = l.Words()[0];
  EXPECT_TRUE(w.AwardCoins);
  EXPECT_FALSE(w.IsVerticalOnBoard);
  EXPECT_EQ(w.BoardRowStartIndex + w.BoardColStartIndex + w.BoardRowEndIndex + w.BoardColEndIndex, 0);
  EXPECT_TRUE(w.CoinIndices.empty());
  EXPECT_EQ(l.BoardRows(), 0);
}

// A file that cannot be used must still end in a loaded level without words, so callers can go on
// asking it for words and get empty answers. Each case also has to leave its message in the log.
TEST_F(CatalogueLevelFileTest, BadFilesLeaveAnEmptyLoadedLevel) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing", nullptr, "Missing level file: Levels/test"},
      {"not json", "{\"id\":", "is not a JSON object"},
      {"array", "[1,2]", "is not a JSON object"},
      {"words not a list", R"({"id":"x","words":{}})", "\"words\" is not an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // The cases share one path, so a file left by an earlier case would spoil one that needs no
    // file.
    fs::remove(assets.Dir() / "Levels/test.json", ec);
    LevelData l = c.text ? Load(c.text) : LevelData{};
    // Load sets this name itself, but the case without a file never calls it and would otherwise
    // have no name to look for.
    l.levelFileContents = "test";
    // The capture has to start before Words, which does the parse and writes the message.
    engine::Log::Capture log;
    EXPECT_TRUE(l.Words().empty());
    EXPECT_TRUE(l.isLoaded);
    EXPECT_EQ(l.GetLevelWordData("X"), nullptr);
    EXPECT_TRUE(log.Contains(c.logged));
  }
  // A field of the wrong type is logged; the rest of the file still counts.
  LevelData l = Load(R"({"id":7,"type":0,"letters":"AB","rowCount":1,"colCount":2,"words":[{"word":"AB","rowIndex":"1"}, 3]})");
  engine::Log::Capture log;
  EXPECT_EQ(l.Letters(), "AB");
  EXPECT_EQ(l.Id(), "");
  ASSERT_EQ(l.Words().size(), 1u);
  EXPECT_EQ(l.Words()[0].BoardRowStartIndex, 0);
  EXPECT_TRUE(log.Contains("\"id\" is not a string"));
  EXPECT_TRUE(log.Contains("\"rowIndex\" is not a whole number"));
}

TEST_F(CatalogueLevelFileTest, OnlyWordsThatCanBeFoundAreKept) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> kept;
    const char* logged;
  };
  // EIS across row 0, SIE down from its S; the cases break one thing each.
  auto grid = [](const std::string& letters, int rows, int cols, const std::string& extra) {
    // The two base words cross at row 0, column 2, where EIS ends in S and SIE begins with it.
    // `extra` must bring its own leading comma, as it is appended inside the words array.
    return R"({"id":"t","type":0,"letters":")" + letters + R"(","rowCount":)" + std::to_string(rows) +
           R"(,"colCount":)" + std::to_string(cols) +
           R"(,"words":[{"word":"EIS","rowIndex":0,"colIndex":0,"coinIndices":[0,7,-1]},)"
           R"({"word":"SIE","vertical":true,"rowIndex":0,"colIndex":2})" + extra + "]}";
  };
  // SEI at row 2, column 1 would need columns 1 to 3 on a board that ends at column 2. SEI down
  // from the corner would put S on the E of EIS. Such faults cost one word, while missing wheel
  // letters or an oversized board cost all of them. Words the wheel cannot spell are reported but
  // kept.
  const Case cases[] = {
      {"whole", grid("EIS", 3, 3, ""), {"EIS", "SIE"}, ""},
      {"off the board", grid("EIS", 3, 3, R"(,{"word":"SEI","rowIndex":2,"colIndex":1})"), {"EIS", "SIE"}, "off its board"},
      {"crossing on another letter", grid("EIS", 3, 3, R"(,{"word":"SEI","vertical":true,"rowIndex":0,"colIndex":0})"),
       {"EIS", "SIE"}, "on a different letter"},
      {"empty word", grid("EIS", 3, 3, R"(,{"word":"","rowIndex":1,"colIndex":0})"), {"EIS", "SIE"}, "an empty word"},
      {"no wheel letters", grid("", 3, 3, ""), {}, "0 wheel letters"},
      {"a giant board", grid("EIS", 100000, 3, ""), {}, "a board of 100000 x 3"},
      {"spelled only by hints", grid("EI", 3, 3, ""), {"EIS", "SIE"}, "which the wheel's letters do not spell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData l = Load(c.text);
    engine::Log::Capture log;
    EXPECT_EQ(WordsOf(l), c.kept);
    // A case that names no message must also produce none about the level file.
    if (*c.logged) EXPECT_TRUE(log.Contains(c.logged));
    else EXPECT_FALSE(log.Contains("Level file"));
    // EIS has letters 0 to 2, so of the coin cells 0, 7 and -1 just the 0 survives. Cases that
    // keep no words are skipped here because the lookup would give a null pointer.
    if (!c.kept.empty()) EXPECT_EQ(l.GetLevelWordData("EIS")->CoinIndices, std::vector<int>{0});
  }

  // Thousands of words: the first ones are kept, and quickly.
  std::string many = R"({"id":"t","type":1,"letters":"AB","words":[)";
  for (int i = 0; i < 5000; ++i) many += std::string(i ? "," : "") + R"({"word":"AB"})";
  LevelData l = Load(many + "]}");
  engine::Log::Capture log;
  // The entries are all the same word and still fill the limit, so repeats count separately.
  EXPECT_EQ(l.Words().size(), LevelData::kMaxWords);
  EXPECT_TRUE(log.Contains("only the first 64 are kept"));
}

// The rule works on the field alone and needs no level file. An empty name falls back to a default
// picture, and known endings are cut off. In "bg.png.jpg" both go, not just the last.
TEST(CatalogueLevelBackground, PictureNameRule) {
  const std::pair<const char*, const char*> cases[] = {{"", "Backgrounds/bg_10"},
                                                       {"bg_3", "Backgrounds/bg_3"},
                                                       {"bg_4.jpg", "Backgrounds/bg_4"},
                                                       {"bg_5.png", "Backgrounds/bg_5"},
                                                       {"bg.png.jpg", "Backgrounds/bg"}};
  for (auto [index, path] : cases) {
    LevelData l;
    l.backgroundIndex = index;
    EXPECT_EQ(l.Background(), path) << index;
  }
}

TEST(CatalogueLetterText, UmlautsAreSingleLettersAndFoldWithTheirCapitals) {
  using namespace Quillo::LetterText;
  EXPECT_EQ(LetterCount("ÄÖÜß"), 4);
  EXPECT_EQ(ToU32("MÜTZE"), U"MÜTZE");
  EXPECT_EQ(ToUtf8(U"ÖLIG"), "ÖLIG");
  EXPECT_TRUE(EqualsIgnoreCase("äöü", "ÄÖÜ"));
  // ß folds to two letters, so six letters equal seven here. A shortcut that rejects texts of
  // different length would break this.
  EXPECT_TRUE(EqualsIgnoreCase("straße", "STRASSE"));
  // Matching keeps Ä and A apart, unlike the ordering below, which puts them side by side.
  EXPECT_FALSE(EqualsIgnoreCase("ÄRA", "ARA"));
  EXPECT_EQ(ToLowerUtf8("KÜCHE"), "küche");
  // Dictionary order: umlauts sort with their base vowel, the plain letter first on a tie.
  EXPECT_LT(CompareAlphabetical("ÜBER", "UFER"), 0);
  // Both words reduce to the same base letters, so the plain one goes first. ÄPFEL must still come
  // before BAUM, which sorting by character code would get wrong.
  EXPECT_LT(CompareAlphabetical("APFEL", "ÄPFEL"), 0);
  EXPECT_LT(CompareAlphabetical("ÄPFEL", "BAUM"), 0);
  EXPECT_EQ(CompareAlphabetical("ROT", "ROT"), 0);
}

}  // namespace
}  // namespace catalogue_test
