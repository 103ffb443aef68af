// The progress record of one level: a fresh record's hint flags and hidden cells (umlauts are
// single letters), its JSON form both ways, and the stored item cells.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/framework/SaveJson.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace {

using Quillo::LevelSaveData;

// ÄHRE runs down the first column, ERDE along the bottom row; they share the E at (3, 0).
Quillo::LevelData CrossLevel() {
  Quillo::LevelData level;
  // The last column belongs to no word, and rows 0 to 2 use only column 0, so the grid has both
  // letter cells and empty ones. The shared E is a single cell, which makes seven letter cells for
  // eight letters.
  level.ParseLevelText(R"({"id":"t1","type":0,"letters":"ÄHRED","rowCount":4,"colCount":5,"words":[
    {"word":"ÄHRE","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[]},
    {"word":"ERDE","awardCoins":true,"vertical":false,"rowIndex":3,"colIndex":0,"coinIndices":[1]}]})");
  return level;
}

class LevelRecordTest : public ::testing::Test {
 protected:
  // Each test gets its own empty store. It is unset again in TearDown, because the member dies
  // with the fixture and the global pointer would be left dangling.
  void SetUp() override { engine::Prefs::SetCurrent(&prefs); }
  void TearDown() override { engine::Prefs::SetCurrent(nullptr); }
  engine::Prefs prefs;
};

TEST_F(LevelRecordTest, AFreshRecordHasAFlagPerLetterAndHidesEveryWordCell) {
  const LevelSaveData record(CrossLevel());
  ASSERT_EQ(record.hintIndicesUsed.size(), 2u);
  EXPECT_EQ(record.hintIndicesUsed.at("ÄHRE"), std::vector<bool>(4, false));  // Ä is one letter
  EXPECT_EQ(record.hintIndicesUsed.at("ERDE"), std::vector<bool>(4, false));
  ASSERT_EQ(record.characterGrid.size(), 4u);
  for (size_t r = 0; r < 4; ++r) {
    ASSERT_EQ(record.characterGrid[r].size(), 5u);
    for (size_t c = 0; c < 5; ++c) {
      // Column 0 is ÄHRE, and the first four cells of row 3 are ERDE; the two conditions overlap
      // at (3, 0).
      const bool wordCell = c == 0 || (r == 3 && c < 4);
      EXPECT_EQ(record.characterGrid[r][c], wordCell ? LevelSaveData::kHiddenCell : LevelSaveData::kNoCell)
          << r << "," << c;
    }
  }
  EXPECT_FALSE(record.HasChanged());

  Quillo::LevelData list;
  // A level of type 1 has no cell positions, so its record must have no character grid at all.
  list.ParseLevelText(R"({"id":"l1","type":1,"letters":"ABC","words":[{"word":"ABC","awardCoins":false}]})");
  EXPECT_TRUE(LevelSaveData(list).characterGrid.empty());
}

TEST_F(LevelRecordTest, TheRecordRoundTripsThroughTheSaveFilesJson) {
  LevelSaveData record(CrossLevel());
  // REH is not on the board, and it stands in both lists: an extra word is kept among the found
  // words as well.
  record.foundWords = {"ÄHRE", "REH"};
  record.foundWordsExtra = {"REH"};
  record.extraWords = 1;
  record.hintIndicesUsed["ERDE"][2] = true;
  record.characterGrid[0][0] = U'Ä';
  // The quest cell is static and lives outside the record, yet Save writes it into the record's
  // JSON.
  LevelSaveData::SetKeySaveMiniQuest1("ERDE_D");

  const std::string text = Vesk::SaveJson::Write(Vesk::Value(record.Save()));
  // Searching backwards from position 0 can match only at the start, so this is a prefix check
  // that also fixes the order of the keys.
  EXPECT_EQ(text.rfind("{\"found_words\":[\"ÄHRE\",\"REH\"],\"found_words_extra\":[\"REH\"],\"hint_indices\":[", 0), 0u)
      << text;
  // A cell without a letter is written as 0 and a hidden one as 32, so the second row is one
  // hidden cell followed by four empty ones.
  EXPECT_NE(text.find("\"character_grid\":[[196,0,0,0,0],[32,0,0,0,0]"), std::string::npos) << text;  // Ä as its code
  EXPECT_NE(text.find("\"extra_words\":1,\"key_mini_quest1\":\"ERDE_D\"}"), std::string::npos) << text;

  // Cleared after the text is written, so the value found after loading can only come from the
  // JSON.
  LevelSaveData::SetKeySaveMiniQuest1("");
  const LevelSaveData back(*Vesk::SaveJson::Parse(text));
  EXPECT_EQ(back.foundWords, record.foundWords);
  EXPECT_EQ(back.foundWordsExtra, record.foundWordsExtra);
  EXPECT_EQ(back.hintIndicesUsed, record.hintIndicesUsed);
  EXPECT_EQ(back.characterGrid, record.characterGrid);
  EXPECT_EQ(back.extraWords, 1);
  EXPECT_EQ(LevelSaveData::keySaveMiniQuest1(), "ERDE_D");  // loading restores the quest cell
  EXPECT_TRUE(back.HasChanged());

  // A record saved without a quest cell clears the stored one; missing keys read as empty.
  LevelSaveData empty(*Vesk::SaveJson::Parse(R"({"found_words":["X"],"key_mini_quest1":""})"));
  EXPECT_EQ(LevelSaveData::keySaveMiniQuest1(), "");
  EXPECT_TRUE(empty.foundWordsExtra.empty());
  EXPECT_TRUE(empty.characterGrid.empty());
  EXPECT_EQ(empty.extraWords, 0);
}

TEST_F(LevelRecordTest, ProgressIsAnyFoundWordOrHintFlag) {
  struct Case {
    const char* name;
    void (*change)(LevelSaveData&);
    bool changed;
  };
  // A revealed cell alone does not count as progress; it takes a found word, an extra word or a
  // set hint flag.
  for (const Case& c : {Case{"nothing", [](LevelSaveData&) {}, false},
                        Case{"revealed cell only", [](LevelSaveData& r) { r.characterGrid[1][0] = U'H'; }, false},
                        Case{"word", [](LevelSaveData& r) { r.foundWords.push_back("ERDE"); }, true},
                        Case{"extra word", [](LevelSaveData& r) { r.foundWordsExtra.push_back("REH"); }, true},
                        Case{"hint", [](LevelSaveData& r) { r.hintIndicesUsed["ÄHRE"][0] = true; }, true}}) {
    // A new record for each case keeps one change from carrying over into the next.
    LevelSaveData record(CrossLevel());
    c.change(record);
    EXPECT_EQ(record.HasChanged(), c.changed) << c.name;
  }
}

TEST_F(LevelRecordTest, ItemCellsAreStoredAsWordUnderscoreLetter) {
  LevelSaveData record;
  record.SaveKeyQuest1("HAUS", "Ä");
  EXPECT_EQ(prefs.GetString(LevelSaveData::key_word_and_char_mini_quest1), "HAUS_Ä");
  record.SaveKeyDailyMode("ÖL", "Ö");
  EXPECT_EQ(prefs.GetString(LevelSaveData::key_word_and_char_DailyWord), "ÖL_Ö");

  struct Case {
    const char* stored;
    const char* word;
    const char* letter;
  };
  // Text without an underscore, empty text included, leaves the old word and letter in place. With
  // more than one underscore the first two parts count, so A_B_C gives A and B and drops C.
  for (const Case& c : {Case{"HAUS_Ä", "HAUS", "Ä"}, Case{"", "OLD", "O"}, Case{"HAUS", "OLD", "O"},
                        Case{"A_B_C", "A", "B"}}) {
    SCOPED_TRACE(c.stored);
    LevelSaveData r;
    // Known old values show whether a load replaced the fields or left them alone.
    r.WordMiniQuest1 = r.WordDailyMode = "OLD";
    r.KeyMiniQuest1 = r.KeyDailyMode = "O";
    // Both stores get the same text, since the quest and the daily word must split it alike.
    LevelSaveData::SetKeySaveMiniQuest1(c.stored);
    LevelSaveData::SetKeySaveDailyWordHidden(c.stored);
    r.LoadKeyQuest1();
    r.LoadKeyDailyMode();
    EXPECT_EQ(r.WordMiniQuest1, c.word);
    EXPECT_EQ(r.KeyMiniQuest1, c.letter);
    EXPECT_EQ(r.WordDailyMode, c.word);
    EXPECT_EQ(r.KeyDailyMode, c.letter);
  }

  record.isFoundSaveMiniQuest1 = true;
  record.ResetKeyMiniQuest();
  EXPECT_EQ(LevelSaveData::keySaveMiniQuest1(), "");
  EXPECT_FALSE(record.isFoundSaveMiniQuest1);
  EXPECT_EQ(record.WordMiniQuest1, "");
  // After a reset the letter is a single space while the word is empty, so code that tests for no
  // letter must not expect an empty string.
  EXPECT_EQ(record.KeyMiniQuest1, " ");
  record.ResetKeyDailyMode();
  EXPECT_EQ(LevelSaveData::keySaveDailyWordHidden(), "");
  EXPECT_EQ(record.KeyDailyMode, " ");
}

}  // namespace
