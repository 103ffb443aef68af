#pragma once
// Progress of one started level: the words found so far, the letters revealed by hints, the
// crossword's revealed cells and the item cells of the mini quest and the daily game. Created
// when a level is first started, kept in the game controller's save entry until the level is
// completed.
#include <map>
#include <string>
#include <vector>

#include "game/framework/PopupData.h"

namespace Quillo {

class LevelData;

struct LevelSaveData {
  /// Preference key of the mini quest's item cell: word + "_" + letter, empty when none.
  static constexpr const char* key_word_and_char_mini_quest1 = "key_word_and_char_mini_quest1";
  /// Preference key of the daily game's item cell: word + "_" + letter, empty when none.
  static constexpr const char* key_word_and_char_DailyWord = "key_word_and_char_DailyWord";

  /// Cell value of `characterGrid` where the board has no cell.
  static constexpr char32_t kNoCell = 0;
  /// Cell value of `characterGrid` for a cell whose letter is still hidden.
  static constexpr char32_t kHiddenCell = U' ';

  /// Board words (as spelled in the level file), completed crossing words and extra words, in
  /// finding order.
  std::vector<std::string> foundWords;
  /// Extra words only, in finding order.
  std::vector<std::string> foundWordsExtra;
  /// Per level word, one flag per letter: true where a hint revealed that letter.
  std::map<std::string, std::vector<bool>> hintIndicesUsed;
  /// Rows x columns of the crossword (Grid levels): kNoCell, kHiddenCell or the revealed letter.
  std::vector<std::u32string> characterGrid;
  /// Number of extra words found in this level.
  int extraWords = 0;

  bool isFoundSaveDailyMode = false;
  std::string WordDailyMode;
  /// The daily item cell's letter (one letter as UTF-8).
  std::string KeyDailyMode;
  bool isFoundSaveMiniQuest1 = false;
  std::string WordMiniQuest1;
  /// The quest item cell's letter (one letter as UTF-8).
  std::string KeyMiniQuest1;

  /// An empty record (no words, no grid).
  LevelSaveData() = default;
  /// A fresh record for `level`: a false flag per letter of every word and, for a Grid level,
  /// every word cell hidden.
  explicit LevelSaveData(const LevelData& level);
  /// A record read from a saved "data" object.
  explicit LevelSaveData(const Vesk::Value& json);

  /// The level record: "found_words", "found_words_extra", "hint_indices", "character_grid",
  /// "extra_words", "key_mini_quest1", in that order.
  Vesk::ValueMap Save() const;
  /// Replaces the record with a saved "data" object (missing keys read as empty) and writes its
  /// "key_mini_quest1" into the mini quest's preference key.
  void LoadSave(const Vesk::Value& json);
  /// True when a word or extra word was found or any hint flag is set.
  bool HasChanged() const;

  /// The stored mini-quest item text (preference key, default empty).
  static std::string keySaveMiniQuest1();
  /// Stores the mini-quest item text and flushes.
  static void SetKeySaveMiniQuest1(const std::string& value);
  /// The stored daily-game item text (preference key, default empty).
  static std::string keySaveDailyWordHidden();
  /// Stores the daily-game item text and flushes.
  static void SetKeySaveDailyWordHidden(const std::string& value);

  /// Stores word + "_" + letter as the quest item and remembers both here.
  void SaveKeyQuest1(const std::string& word, const std::string& letter);
  /// Reads the stored quest item into `WordMiniQuest1`/`KeyMiniQuest1`; nothing when it is empty
  /// or has no "_".
  void LoadKeyQuest1();
  /// Clears the stored quest item and the quest fields (`KeyMiniQuest1` becomes a space).
  void ResetKeyMiniQuest();
  /// The same three for the daily game's item cell.
  void SaveKeyDailyMode(const std::string& word, const std::string& letter);
  void LoadKeyDailyMode();
  void ResetKeyDailyMode();
};

}  // namespace Quillo
