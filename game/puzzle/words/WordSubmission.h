#pragma once
// Judging one swiped word without side effects: which level word it spells, whether it was
// found already, and whether the dictionary knows it. The game controller acts on the verdict.
#include <string>
#include <string_view>

#include "game/puzzle/controller/GameController.h"

namespace Quillo {

class LevelData;
struct LevelSaveData;
struct WordData;

namespace WordSubmission {

/// The level word spelled by `word` ignoring case (umlauts included), or null.
const WordData* FindLevelWord(const LevelData& level, std::string_view word);
/// True when `word` (exact text) is one of `list`.
bool Contains(const std::vector<std::string>& list, std::string_view word);

/// The verdict in its fixed order: already found (exact text), board word, a word of
/// `dictionary` (null while it loads), else wrong. `match` receives the level word, or null.
ETypeFoundWord Judge(const LevelData& level, const LevelSaveData& save,
                     const WordDictionary* dictionary, std::string_view word,
                     const WordData** match);

}  // namespace WordSubmission
}  // namespace Quillo
