#pragma once
// How big and how hard each level is: the difficulty ramp of the main levels and the shape of
// the daily levels.
#include <string>

#include "content/LevelFile.h"

namespace lettrova::levelgen {

/// What one level should look like; the generator picks words to match.
struct LevelShape {
  int letters = 3;           // wheel size = length of the base word
  int minWords = 2;          // fewest words on the board
  int maxWords = 3;          // most words on the board
  int maxSide = 5;           // grid limit in rows and columns
  int baseRankLimit = 500;   // the base word is among this many most common board words
  int wordRankLimit = 1000;  // the other words are among this many
  int coinWords = 0;         // words that carry coin cells
  bool uniqueLetters = false;  // the wheel's letters are used by no other level
  content::BoardType type = content::BoardType::Grid;
  std::string difficulty;    // "", "Hard" or "Very Hard"
};

/// The plan of main level `number` (1-based).
LevelShape PlanMainLevel(int number);

/// The plan of daily level `index` (0-based) of the timed list (A) or the item list (B).
LevelShape PlanDailyLevel(int index, bool listB);

/// A well-mixed 32-bit hash of a number and a salt, for plan choices that must not repeat in
/// an obvious rhythm.
uint32_t PlanHash(uint32_t value, uint32_t salt);

}  // namespace lettrova::levelgen
