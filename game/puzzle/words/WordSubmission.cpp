/*
 * Compares a word with the level's words, the save's found list and the dictionary, reading all
 * three and changing none.
 */
#include "game/puzzle/words/WordSubmission.h"

#include <algorithm>

#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/catalogue/WordData.h"

namespace Quillo::WordSubmission {

const WordData* FindLevelWord(const LevelData& level, std::string_view word) {
  for (const WordData& w : level.Words())
    if (LetterText::EqualsIgnoreCase(w.Word, word))
      return &w;
  return nullptr;
}

bool Contains(const std::vector<std::string>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

ETypeFoundWord Judge(const LevelData& level, const LevelSaveData& save,
                     const WordDictionary* dictionary, std::string_view word,
                     const WordData** match) {
  const WordData* w = FindLevelWord(level, word);
  // Filled before any verdict, so an Already result can carry its level word too.
  if (match) *match = w;
  // Must precede the board check, or a board word swiped twice would count as FirstFound again.
  if (Contains(save.foundWords, word)) return ETypeFoundWord::Already;
  if (w) return ETypeFoundWord::FirstFound;
  // Without a dictionary, a word off the board comes out as Wrong.
  if (dictionary && dictionary->Contains(WordDictionary::ToKey(word))) return ETypeFoundWord::ExtraWord;
  return ETypeFoundWord::Wrong;
}

}  // namespace Quillo::WordSubmission
