/*
 * Builds a level's progress record, either fresh from level data or from saved JSON, and turns it
 * back into JSON with Save, whose keys LoadSave reads. The two item texts live in preferences
 * rather than in the record, so all records share one quest item and one daily item. The word and
 * letter fields are a record's own copy of those texts, filled by the SaveKey and LoadKey methods.
 */
#include "game/puzzle/controller/LevelSaveData.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"

namespace Quillo {
namespace {

using Vesk::Value;
using Vesk::ValueList;

std::vector<std::string> ReadStrings(const Value& list) {
  std::vector<std::string> out;
  // Entries that are not strings are dropped, so the result can be shorter than the saved list.
  for (const Value& v : list.AsList())
    if (v.IsString()) out.push_back(v.AsString());
  return out;
}

ValueList WriteStrings(const std::vector<std::string>& strings) {
  ValueList out;
  out.reserve(strings.size());
  for (const std::string& s : strings) out.emplace_back(s);
  return out;
}

void StoreFlushed(const char* key, const std::string& value) {
  engine::Prefs::Current().SetString(key, value);
  engine::Prefs::Current().Flush();
}

// Splits "word_letter" at its first "_" into the word and the first letter after it; false when
// the text has no "_".
bool SplitItem(const std::string& text, std::string& word, std::string& letter) {
  // "CAT_A" gives "CAT" and "A"; "CAT_AB_2" also gives "CAT" and "A", since the rest is cut at its
  // next "_" and then to one letter. "CAT_" succeeds with an empty letter. The letter is taken
  // from UTF-32 so that a multi-byte character is not cut apart. On failure both outputs keep
  // their old values.
  const size_t sep = text.find('_');
  if (sep == std::string::npos) return false;
  word = text.substr(0, sep);
  std::string rest = text.substr(sep + 1);
  const size_t next = rest.find('_');
  if (next != std::string::npos) rest.resize(next);
  const std::u32string letters = LetterText::ToU32(rest);
  letter = letters.empty() ? std::string() : LetterText::ToUtf8(letters.substr(0, 1));
  return true;
}

}  // namespace

LevelSaveData::LevelSaveData(const LevelData& level) {
  // Words are map keys, so a word listed twice shares one set of flags.
  for (const WordData& w : level.Words())
    hintIndicesUsed[w.Word] = std::vector<bool>(size_t(LetterText::LetterCount(w.Word)), false);
  if (level.LevelType() != LevelData::Type::Grid) return;
  const int rows = level.BoardRows();
  const int cols = level.BoardCols();
  // A negative size is raised to 0 first, because converted to size_t it would ask for a huge
  // grid.
  characterGrid.assign(size_t(std::max(rows, 0)), std::u32string(size_t(std::max(cols, 0)), kNoCell));
  for (const WordData& w : level.Words()) {
    int r = w.BoardRowStartIndex, c = w.BoardColStartIndex;
    // Marks a cell before testing for the end, so a one-letter word still gets its cell. A
    // horizontal word from (2,1) to (2,3) marks columns 1, 2 and 3 of row 2. The walk moves along
    // one axis, so the start must already have reached the end on the other. Cells outside the
    // board are passed over.
    while (true) {
      if (r >= 0 && r < rows && c >= 0 && c < cols) characterGrid[size_t(r)][size_t(c)] = kHiddenCell;
      if (r >= w.BoardRowEndIndex && c >= w.BoardColEndIndex) break;
      if (w.IsVerticalOnBoard) ++r;
      else ++c;
    }
  }
}

LevelSaveData::LevelSaveData(const Vesk::Value& json) { LoadSave(json); }

Vesk::ValueMap LevelSaveData::Save() const {
  ValueList hints;
  for (const auto& [word, flags] : hintIndicesUsed) {
    ValueList values;
    for (bool f : flags) values.emplace_back(f);
    hints.emplace_back(Vesk::ValueMap{{"key", Value(word)}, {"value", Value(std::move(values))}});
  }
  ValueList grid;
  for (const std::u32string& row : characterGrid) {
    ValueList cells;
    // Cells are saved as code point numbers: 0 for no cell, 32 for a hidden one, 65 for a revealed
    // "A".
    for (char32_t c : row) cells.emplace_back(int64_t(c));
    grid.emplace_back(std::move(cells));
  }
  return {{"found_words", Value(WriteStrings(foundWords))},
          {"found_words_extra", Value(WriteStrings(foundWordsExtra))},
          {"hint_indices", Value(std::move(hints))},
          {"character_grid", Value(std::move(grid))},
          {"extra_words", Value(extraWords)},
          {"key_mini_quest1", Value(keySaveMiniQuest1())}};
}

void LevelSaveData::LoadSave(const Vesk::Value& json) {
  foundWordsExtra = ReadStrings(json["found_words_extra"]);
  foundWords = ReadStrings(json["found_words"]);
  hintIndicesUsed.clear();
  for (const Value& entry : json["hint_indices"].AsList()) {
    std::vector<bool> flags;
    for (const Value& f : entry["value"].AsList()) flags.push_back(f.AsBool());
    hintIndicesUsed[entry["key"].AsString("")] = std::move(flags);
  }
  characterGrid.clear();
  for (const Value& row : json["character_grid"].AsList()) {
    std::u32string cells;
    for (const Value& c : row.AsList()) cells.push_back(char32_t(c.AsInt64()));
    characterGrid.push_back(std::move(cells));
  }
  extraWords = json["extra_words"].AsInt();
  // A record without this key stores an empty text, erasing the quest item kept in preferences.
  // WordMiniQuest1 and KeyMiniQuest1 are not touched here; LoadKeyQuest1 has to run to bring them
  // in line.
  SetKeySaveMiniQuest1(json["key_mini_quest1"].AsString(""));
}

bool LevelSaveData::HasChanged() const {
  // The grid, extraWords and the item texts do not count as a change.
  if (!foundWords.empty() || !foundWordsExtra.empty()) return true;
  for (const auto& [word, flags] : hintIndicesUsed)
    for (bool f : flags)
      if (f) return true;
  return false;
}

std::string LevelSaveData::keySaveMiniQuest1() {
  return engine::Prefs::Current().GetString(key_word_and_char_mini_quest1, "");
}

void LevelSaveData::SetKeySaveMiniQuest1(const std::string& value) {
  StoreFlushed(key_word_and_char_mini_quest1, value);
}

std::string LevelSaveData::keySaveDailyWordHidden() {
  return engine::Prefs::Current().GetString(key_word_and_char_DailyWord, "");
}

void LevelSaveData::SetKeySaveDailyWordHidden(const std::string& value) {
  StoreFlushed(key_word_and_char_DailyWord, value);
}

void LevelSaveData::SaveKeyQuest1(const std::string& word, const std::string& letter) {
  SetKeySaveMiniQuest1(word + "_" + letter);
  WordMiniQuest1 = word;
  KeyMiniQuest1 = letter;
}

void LevelSaveData::LoadKeyQuest1() {
  const std::string stored = keySaveMiniQuest1();
  // With nothing stored, the fields keep what they held rather than being cleared.
  if (stored.empty()) return;
  SplitItem(stored, WordMiniQuest1, KeyMiniQuest1);
}

void LevelSaveData::ResetKeyMiniQuest() {
  SetKeySaveMiniQuest1("");
  isFoundSaveMiniQuest1 = false;
  WordMiniQuest1.clear();
  // The in-memory letter becomes a space while the stored text is empty, so LoadKeyQuest1
  // afterwards leaves this space in place.
  KeyMiniQuest1 = " ";
}

void LevelSaveData::SaveKeyDailyMode(const std::string& word, const std::string& letter) {
  SetKeySaveDailyWordHidden(word + "_" + letter);
  WordDailyMode = word;
  KeyDailyMode = letter;
}

void LevelSaveData::LoadKeyDailyMode() {
  const std::string stored = keySaveDailyWordHidden();
  // As with the quest item, an empty store leaves the fields as they are.
  if (stored.empty()) return;
  SplitItem(stored, WordDailyMode, KeyDailyMode);
}

void LevelSaveData::ResetKeyDailyMode() {
  SetKeySaveDailyWordHidden("");
  isFoundSaveDailyMode = false;
  WordDailyMode.clear();
  KeyDailyMode = " ";
}

}  // namespace Quillo
