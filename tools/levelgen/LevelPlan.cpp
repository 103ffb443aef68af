#include "levelgen/LevelPlan.h"

#include <algorithm>

namespace lettrova::levelgen {

uint32_t PlanHash(uint32_t value, uint32_t salt) {
  uint32_t x = value * 0x9E3779B1u ^ (salt + 0x7F4A7C15u);
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x;
}

namespace {

void SetWords(LevelShape& s, int minWords, int maxWords) {
  s.minWords = minWords;
  s.maxWords = maxWords;
}

// Opening levels: the wheel and the board grow step by step.
LevelShape Ramp(int n) {
  LevelShape s;
  if (n <= 10) {
    s.letters = 3;
    SetWords(s, 2, 3);
    s.maxSide = 5;
    s.baseRankLimit = 2500;
    s.wordRankLimit = 3500;
    s.uniqueLetters = true;
  } else if (n <= 30) {
    s.letters = 4;
    SetWords(s, 3, 4);
    s.maxSide = 6;
    s.baseRankLimit = 1500;
    s.wordRankLimit = 3500;
    s.uniqueLetters = true;
  } else if (n <= 80) {
    s.letters = n % 4 == 0 ? 4 : 5;
    SetWords(s, 3, s.letters == 4 ? 4 : 5);
    s.maxSide = 7;
    s.baseRankLimit = 2500;
    s.wordRankLimit = 4000;
    s.uniqueLetters = true;
  } else if (n <= 180) {
    s.letters = (n % 3 == 0 || n > 140) ? 6 : 5;
    if (s.letters == 6) SetWords(s, 4, 6); else SetWords(s, 4, 5);
    s.maxSide = 9;
    s.baseRankLimit = 3500;
    s.wordRankLimit = 5000;
  } else {
    s.letters = n % 3 == 0 ? 7 : 6;
    if (s.letters == 7) SetWords(s, 6, 9); else SetWords(s, 5, 8);
    s.maxSide = 11;
    s.baseRankLimit = 4500;
    s.wordRankLimit = 6000;
  }
  return s;
}

// From level 401 on the sizes vary from level to level: mostly 6 and 7 letters, now and then
// a short breather of 5.
LevelShape Later(int n) {
  LevelShape s;
  const uint32_t h = PlanHash(static_cast<uint32_t>(n), 1) % 100;
  s.letters = h < 12 ? 5 : (h < 50 ? 6 : 7);
  const uint32_t band = PlanHash(static_cast<uint32_t>(n), 2) % 3;  // fewer, usual or more words
  if (s.letters == 5) SetWords(s, 4 + band / 2, 5 + band);
  if (s.letters == 6) SetWords(s, 5 + band, 7 + band);
  if (s.letters == 7) SetWords(s, 6 + band, 8 + band);
  s.maxSide = 12;
  // The pool of words widens slowly, so the common words come first.
  s.baseRankLimit = std::min(4500 + (n - 400) / 2, 100000);
  s.wordRankLimit = std::min(6000 + (n - 400), 100000);
  return s;
}

}  // namespace

LevelShape PlanMainLevel(int n) {
  LevelShape s = n <= 400 ? Ramp(n) : Later(n);
  if (n >= 200 && n % 50 == 24) {
    s.difficulty = "Very Hard";
    s.letters = 7;
    SetWords(s, 10, 12);
    s.maxSide = 12;
    s.baseRankLimit = 100000;
    s.wordRankLimit = 100000;
  } else if (n >= 30 && n % 10 == 9) {
    s.difficulty = "Hard";
    s.letters = std::max(s.letters, n < 120 ? 5 : 6);
    SetWords(s, s.minWords + 1, std::min(s.maxWords + 2, 12));
    s.baseRankLimit = std::max(s.baseRankLimit, 8000);
    s.wordRankLimit = 100000;
  }
  // Now and then a plain word list instead of a crossword.
  if (n >= 20 && s.difficulty.empty() && n % 15 == 7) s.type = content::BoardType::List;
  if (s.type == content::BoardType::Grid && n >= 6) {
    const uint32_t h = PlanHash(static_cast<uint32_t>(n), 3) % 20;
    if (h < 5) s.coinWords = 1;
    if (h < 1 && n >= 100) s.coinWords = 2;
  }
  return s;
}

LevelShape PlanDailyLevel(int index, bool listB) {
  LevelShape s;
  const uint32_t h = PlanHash(static_cast<uint32_t>(index), listB ? 12 : 11);
  if (listB) {
    // Collecting items: a roomy board with many words.
    s.letters = h % 3 == 0 ? 6 : 7;
    SetWords(s, 6, 9);
    s.maxSide = 11;
  } else {
    // Against the clock: a quick board.
    s.letters = h % 2 == 0 ? 5 : 6;
    SetWords(s, 4, s.letters == 5 ? 6 : 7);
    s.maxSide = 10;
  }
  s.baseRankLimit = 5000;
  s.wordRankLimit = 8000;
  return s;
}

}  // namespace lettrova::levelgen
