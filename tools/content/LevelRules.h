#pragma once
// The rules every level file must follow: letters, words, and for grid levels a real,
// compact crossword.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "content/Issue.h"
#include "content/LevelFile.h"

namespace lettrova::content {

/// Word lists and limits the level rules check against.
struct LevelRuleSet {
  const std::unordered_set<std::string>* validWords = nullptr;    // every word a board may hold
  const std::unordered_set<std::string>* blockedWords = nullptr;  // never on a board
  int minWordLetters = 3;
  int minWheelLetters = 3;
  int maxWheelLetters = 7;
  int maxSide = 12;
};

/// Checks one level and appends an issue for every broken rule; `where` names the file.
void CheckLevel(const LevelFile& level, std::string_view where, const LevelRuleSet& rules,
                std::vector<Issue>& issues);

/// Share of grid cells that hold a letter (0 for list levels or an empty board).
double GridFillShare(const LevelFile& level);

/// Order-free identity of a level: its sorted wheel letters and sorted word set.
std::string LevelSignature(const LevelFile& level);

}  // namespace lettrova::content
