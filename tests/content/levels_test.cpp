// Checks the committed puzzle content (every level, the catalogue, the houses, the daily lists
// and the dictionaries) and shows, on small hand-made levels, that each level rule catches
// the fault it is meant for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/Catalogue.h"
#include "content/ContentCheck.h"
#include "content/LevelFile.h"
#include "content/LevelRules.h"

namespace {

using namespace lettrova::content;

// The macro has to be defined by the build, or this will not compile. Building the paths from it
// keeps the checks independent of the directory the test is started from.
const std::filesystem::path kSource = LETTROVA_SOURCE_DIR;

// The three values are positional: the asset folder, the block list, then the word frequency list.
// MissingFolderIsReportedNotFatal fills the same struct in the same order.
ContentPaths CommittedContent() {
  return {kSource / "assets", kSource / "tools/words/blocklist.txt", kSource / "tools/words/frequency_de.txt"};
}

TEST(CommittedContent, PassesEveryCheck) {
  const ContentReport report = CheckContent(CommittedContent());
  std::string listed;
  // At most 30 issues are spelled out, so one systematic fault across thousands of levels does not
  // flood the log. The message still gives the full count.
  for (size_t i = 0; i < std::min<size_t>(report.issues.size(), 30); ++i) listed += FormatIssue(report.issues[i]) + "\n";
  EXPECT_TRUE(report.issues.empty()) << report.issues.size() << " issues, the first ones:\n" << listed;

  const ContentFigures& f = report.figures;
  // These are mostly lower bounds, so adding levels keeps the test green while losing a block of
  // them breaks it. The figures above zero prove that each kind of level was counted at least
  // once.
  EXPECT_GE(f.mainLevels, 22072);
  EXPECT_GE(f.dailyLevels, 366);
  EXPECT_GE(f.dailyBLevels, 366);
  EXPECT_GT(f.listLevels, 0);
  EXPECT_GT(f.hardLevels, 0);
  EXPECT_GT(f.veryHardLevels, 0);
  EXPECT_GT(f.levelsWithCoins, 0);
  EXPECT_GT(f.rewardLevels, 0);
  EXPECT_GT(f.tipLevels, 0);
  // The limit is 40,000,000 bytes, in decimal megabytes, for the level data as a whole.
  EXPECT_LT(f.levelBytes, 40ull * 1000 * 1000);
  EXPECT_GT(f.dictionaryB, f.dictionaryA);
  // The boards grow: later levels have bigger wheels and more words than the opening ones.
  ASSERT_GE(f.ranges.size(), 3u);
  // The size check just above must stay an ASSERT, because front() and back() on an empty vector
  // are undefined.
  EXPECT_EQ(f.ranges.front().maxLetters, 3);
  EXPECT_GT(f.ranges.back().meanLetters, 6.0);
  // The margin is relative: if the first range averaged 4 words a level, the last would have to
  // average more than 7.
  EXPECT_GT(f.ranges.back().meanWords, f.ranges.front().meanWords + 3);
  EXPECT_LE(f.ranges.back().maxWords, 12);
}

TEST(CommittedContent, MissingFolderIsReportedNotFatal) {
  // The folder itself exists but holds nothing, so the lookups for the catalogue, the dictionaries
  // and the level files all come up empty. Creating it again on a later run is harmless, since
  // create_directories accepts a folder that is already there.
  const auto empty = std::filesystem::temp_directory_path() / "lettrova_no_content";
  std::filesystem::create_directories(empty);
  const ContentReport report = CheckContent({empty, empty / "none.txt", empty / "none.txt"});
  std::unordered_set<std::string> rules;
  // A set is enough because one rule may be reported many times and only its presence matters
  // here.
  for (const Issue& issue : report.issues) rules.insert(issue.rule);
  EXPECT_TRUE(rules.count("catalogue"));
  EXPECT_TRUE(rules.count("dictionary"));
  EXPECT_TRUE(rules.count("level-file"));
}

// A small correct crossword:   H A U S
//                              . . . E
//                              . . . E
class LevelRulesTest : public ::testing::Test {
 protected:
  // Returns a fresh level each time, so a test may change it freely. The values of a word are its
  // text, the coin flag, vertical, row, column and coin indexes. HAUS fills row 0, and SEE runs
  // down column 3 from the shared S. The wheel holds exactly what the two words need: one S, A, U
  // and H for HAUS, two E for SEE.
  LevelFile Level() const {
    LevelFile level;
    level.id = "fixture";
    level.letters = "SAUHEE";
    level.rowCount = 3;
    level.colCount = 4;
    level.words = {{"HAUS", false, false, 0, 0, {}}, {"SEE", false, true, 0, 3, {}}};
    return level;
  }
  // Runs the level check with the fixture's own small word lists and returns one rule name per
  // issue, repeats included. Comparing the result with a one-element vector therefore demands
  // exactly one issue.
  std::vector<std::string> Rules(const LevelFile& level) const {
    std::vector<Issue> issues;
    LevelRuleSet rules;
    rules.validWords = &valid_;
    rules.blockedWords = &blocked_;
    CheckLevel(level, "fixture", rules, issues);
    std::vector<std::string> names;
    for (const Issue& i : issues) names.push_back(i.rule);
    return names;
  }
  // The list is chosen to keep faults apart: SAU is a valid word that is also blocked, AU is valid
  // but too short, and USA is left out so that it can serve as the unknown word.
  std::unordered_set<std::string> valid_{"HAUS", "SEE", "AUS", "HAU", "SAU", "ÄSE", "HASE", "ESSE", "AU"};
  std::unordered_set<std::string> blocked_{"SAU"};
};

TEST_F(LevelRulesTest, CorrectLevelPasses) {
  EXPECT_TRUE(Rules(Level()).empty());
  LevelFile list = Level();
  list.type = BoardType::List;
  list.rowCount = list.colCount = 0;
  // The comma operator makes all of this one loop body, so vertical is reset for each word too. A
  // list board has no grid, hence the zero size and positions.
  for (auto& w : list.words) w.rowIndex = w.colIndex = 0, w.vertical = false;
  EXPECT_TRUE(Rules(list).empty());
}

TEST_F(LevelRulesTest, EachFaultNamesItsRule) {
  // The change is a plain function pointer, so the lambdas in the table must not capture anything.
  struct Case {
    const char* name;
    void (*change)(LevelFile&);
    const char* rule;
  };
  // Each change breaks the good level in one chosen way. With SEE moved to column 2, its S lands
  // on the U of HAUS. Started in row 1, it would end in row 3 of a board whose last row is 2. Coin
  // index 4 is past HAUS, whose letters are 0 to 3. Faults in the words themselves switch to a
  // list board, so that placement plays no part.
  const std::vector<Case> cases = {
      {"crossing letters differ", [](LevelFile& l) { l.words[1].colIndex = 2; }, "grid-crossing"},
      {"side by side", [](LevelFile& l) { l.rowCount = 4; l.words.push_back({"HASE", false, false, 1, 0, {}}); }, "grid-runs"},
      {"end to end", [](LevelFile& l) { l.colCount = 7; l.words[1] = {"AUS", false, false, 0, 4, {}}; }, "grid-runs"},
      {"not connected", [](LevelFile& l) { l.rowCount = 5; l.words[1] = {"AUS", false, false, 4, 0, {}}; }, "grid-connected"},
      {"empty border", [](LevelFile& l) { l.rowCount = 4; }, "grid-compact"},
      {"outside the board", [](LevelFile& l) { l.words[1].rowIndex = 1; }, "grid-bounds"},
      {"board too big", [](LevelFile& l) { l.rowCount = 13; }, "grid-size"},
      {"cannot be spelled", [](LevelFile& l) { l.letters = "SAUHE"; }, "word-spellable"},
      {"wheel letter unused", [](LevelFile& l) { l.letters = "SAUHEEN"; }, "letters-unused"},
      {"word twice", [](LevelFile& l) { l.type = BoardType::List; l.words[1] = {"HAUS", false, false, 0, 0, {}}; }, "word-duplicate"},
      {"two letters", [](LevelFile& l) { l.type = BoardType::List; l.words[1] = {"AU", false, false, 0, 0, {}}; }, "word-length"},
      {"not a word", [](LevelFile& l) { l.type = BoardType::List; l.words[1] = {"USA", false, false, 0, 0, {}}; }, "word-valid"},
      {"blocked word", [](LevelFile& l) { l.type = BoardType::List; l.words[1] = {"SAU", false, false, 0, 0, {}}; }, "word-blocked"},
      {"foreign letter", [](LevelFile& l) { l.letters = "SAUHEÉE"; }, "letters"},
      {"coin outside the word", [](LevelFile& l) { l.words[0].awardCoins = true; l.words[0].coinIndices = {4}; }, "coins"},
      {"coins without flag", [](LevelFile& l) { l.words[0].coinIndices = {1}; }, "coins"},
  };
  for (const Case& c : cases) {
    // Each case starts from its own copy; otherwise the changes would pile up and a later case
    // could pass because of an earlier fault.
    LevelFile level = Level();
    c.change(level);
    const auto rules = Rules(level);
    // Only the presence of the expected rule is required, because one change may break further
    // rules as well.
    EXPECT_NE(std::find(rules.begin(), rules.end(), c.rule), rules.end()) << c.name << " should break " << c.rule;
  }
}

// Ä takes two bytes in UTF-8, so code that counted bytes would see four letters in ÄSE. The exact
// comparison below also proves that ÄSE itself raises no issue.
TEST_F(LevelRulesTest, UmlautIsOneLetter) {
  LevelFile level;
  level.id = "umlaut";
  level.type = BoardType::List;
  level.letters = "ÄSE";
  level.words = {{"ÄSE", false, false, 0, 0, {}}, {"SEE", false, false, 0, 0, {}}};
  EXPECT_EQ(Rules(level), std::vector<std::string>{"word-spellable"});  // SEE needs a second E
  level.letters = "ÄSEE";
  EXPECT_TRUE(Rules(level).empty());
}

TEST(LevelFileJson, RoundTripsAndRejectsBrokenText) {
  LevelFile level;
  level.id = "level_00001";
  level.letters = "ÜBER";
  level.rowCount = 3;
  level.colCount = 4;
  level.words = {{"ÜBER", true, false, 0, 0, {1, 3}}, {"REB", false, true, 0, 3, {}}};
  std::string error;
  // No level rule runs here, only writing and reading, so the words need not be in any list. The
  // ASSERT below guards the dereferences that follow.
  const auto back = ParseLevelFile(LevelFileToJson(level), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->letters, "ÜBER");
  ASSERT_EQ(back->words.size(), 2u);
  EXPECT_EQ(back->words[0].coinIndices, (std::vector<int>{1, 3}));
  EXPECT_TRUE(back->words[1].vertical);
  EXPECT_EQ(back->words[1].colIndex, 3);

  for (const char* broken : {"{", "[]", R"({"id":"x","type":2,"letters":"AB","words":[]})",
                             R"({"id":"x","type":0,"letters":"AB","words":[{"word":"AB"}],"rowCount":1,"colCount":2})"}) {
    // Without clearing, the message left by the previous broken text could satisfy the check that
    // this one reported an error.
    error.clear();
    EXPECT_FALSE(ParseLevelFile(broken, &error)) << broken;
    EXPECT_FALSE(error.empty()) << broken;
  }
}

TEST(Rewarding, ParsesTheThreeForms) {
  struct Case {
    const char* text;
    bool ok;
    int type;
    int quantity;
  };
  // The expected type is 0 for coins, 1 for a random booster and 2 for a target booster. Empty
  // text is accepted and gives type 0 with quantity 0, while a missing number or an unknown unit
  // is refused.
  for (const Case& c : {Case{"", true, 0, 0}, Case{"25 coins", true, 0, 25}, Case{"5 booster random", true, 1, 5},
                        Case{"1 booster target", true, 2, 1}, Case{"coins", false, 0, 0}, Case{"x coins", false, 0, 0},
                        Case{"5 boosters", false, 0, 0}}) {
    // Starting from -1 exposes a parser that returns true without setting both values, since 0 is
    // a real result. After a refusal the two values are not looked at.
    int type = -1, quantity = -1;
    EXPECT_EQ(ParseRewarding(c.text, type, quantity), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(type, c.type) << c.text;
      EXPECT_EQ(quantity, c.quantity) << c.text;
    }
  }
}

TEST(CatalogueJson, KeysFollowTheFieldOrder) {
  LevelCatalogue catalogue;
  catalogue.plexaroAssetA.ranges[0].push_back({1, "level_00001.json", "level_00001", "bg_1", "", "Hard", "5 coins", 0, 5});
  const std::string text = CatalogueToJson(catalogue);
  std::string error;
  const auto back = ParseCatalogue(text, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->plexaroAssetA.ranges[0][0].difficulty, "Hard");
  // The offsets of the quoted keys in the written text show their order: a smaller offset means
  // the key was written earlier.
  EXPECT_LT(text.find("\"Level_1_3000\""), text.find("\"Daily\""));
  EXPECT_LT(text.find("\"plexaroAssetB_1\""), text.find("\"assetVerA\""));

  std::string renamed = text;
  // The 7 covers the five letters of the key and its two quotes. The replacement changes only the
  // name, so the text stays valid JSON and the refusal must come from the key.
  renamed.replace(renamed.find("\"Daily\""), 7, "\"Dayly\"");
  EXPECT_FALSE(ParseCatalogue(renamed, &error));
  EXPECT_NE(error.find("Daily"), std::string::npos) << error;
}

}  // namespace
