#pragma once
// One level file: the wheel letters and the words with their board placement, as the game
// loads it from "Levels/<name>.json".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova::content {

/// Board kind of a level: a crossword grid or a plain word list.
enum class BoardType { Grid = 0, List = 1 };

/// One word of a level; placement fields matter for grid levels only.
struct LevelWord {
  std::string word;  // UTF-8, upper case
  bool awardCoins = false;
  bool vertical = false;
  int rowIndex = 0;
  int colIndex = 0;
  std::vector<int> coinIndices;
};

/// The parsed content of a level file.
struct LevelFile {
  std::string id;
  BoardType type = BoardType::Grid;
  std::string letters;  // UTF-8, one character per wheel letter
  std::vector<LevelWord> words;
  int rowCount = 0;
  int colCount = 0;
};

/// Compact JSON text of a level (keys "id", "type", "letters", "words", "rowCount", "colCount").
std::string LevelFileToJson(const LevelFile& level);

/// Parses a level file; on failure returns nothing and writes the reason to `error`.
std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string* error);

}  // namespace lettrova::content
