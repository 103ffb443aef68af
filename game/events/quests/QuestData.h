#pragma once
// The stored set-up of the four quest kinds ("key_quest_save_data"): one entry a kind, in kind
// order, each counting how often it was set up (its difficulty step) and holding the vowel or the
// word length it asks for.
#include <string>
#include <vector>

namespace Quillo {

struct OneQuestData {
  int CurrentQuest = 0;
  /// The vowel of a word-with-letter quest, "" when none was chosen yet.
  std::string letterQuest2;
  int lengthNeedFindQuest3 = 4;
  /// Kept in the record; the rules do not read it.
  int totalWordNeedFindQuest4 = 30;
  /// Times this kind was set up.
  int Mode = 0;

  /// Difficulty step in use (memory only, 0 after every start): `Mode` at the last set-up.
  static inline int CurrentMode = 0;

  /// Sets this kind up for a new quest: the step in use becomes `Mode`, a word-with-letter quest
  /// draws its vowel from `nextLevelLetters` (false when it holds none), a word-length quest draws
  /// 4 or 5; then `Mode` + 1.
  bool SetupMode(const std::string& nextLevelLetters);
};

struct QuestData {
  static constexpr const char* kKey = "key_quest_save_data";
  std::vector<OneQuestData> listQuest;

  /// The stored set-up; a missing or unreadable key gives the four defaults (saved), a list of
  /// three gets the fourth appended (saved), an entry of an unknown kind or with negative values
  /// is reset on its own (logged).
  static QuestData Load();
  void Save() const;
  OneQuestData& Entry(int kind);
};

}  // namespace Quillo
