#pragma once
// Checks the committed puzzle content as a whole: dictionaries, every level file, both
// level-item assets, the house files, the built pack lists and the daily lists. Also measures
// the figures the content README reports.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Issue.h"

namespace lettrova::content {

/// Where the content and the word lists it is checked against live.
struct ContentPaths {
  std::filesystem::path assets;         // the assets/ folder
  std::filesystem::path blockList;      // words never allowed on a board
  std::filesystem::path frequencyList;  // words by frequency, most frequent first (figures only)
};

/// Letters, words and board shape over one range of game levels.
struct RangeFigures {
  int first = 0;
  int last = 0;
  int levels = 0;
  int minLetters = 0, maxLetters = 0;
  double meanLetters = 0;
  int minWords = 0, maxWords = 0;
  double meanWords = 0;
  int listLevels = 0;
  int hardLevels = 0;
  int veryHardLevels = 0;
  double meanFill = 0;  // over the grid levels of the range
};

/// The measured figures of the content.
struct ContentFigures {
  int mainLevels = 0;
  int dailyLevels = 0;
  int dailyBLevels = 0;
  int gridLevels = 0;
  int listLevels = 0;
  int hardLevels = 0;
  int veryHardLevels = 0;
  int levelsWithCoins = 0;
  int rewardLevels = 0;
  int tipLevels = 0;
  std::vector<RangeFigures> ranges;
  double meanGridFill = 0;
  int distinctBoardWords = 0;
  double distinctInTop5000 = 0;     // share of distinct board words among the 5,000 most frequent
  double occurrencesInTop5000 = 0;  // the same, counting every board word of every level
  double top5000OnBoards = 0;       // share of the 5,000 most frequent valid words used on a board
  size_t dictionaryA = 0;
  size_t dictionaryB = 0;
  uint64_t levelBytes = 0;
  int housesA = 0, housesB = 0;
  int categoriesA = 0, categoriesB = 0;
};

/// Everything found: broken rules and the figures.
struct ContentReport {
  std::vector<Issue> issues;
  ContentFigures figures;
};

/// Runs every content check over the files under `paths`.
ContentReport CheckContent(const ContentPaths& paths);

/// The figures as readable text lines.
std::string FormatFigures(const ContentFigures& figures);

}  // namespace lettrova::content
