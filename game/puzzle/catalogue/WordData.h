#pragma once
// One word of a level with its place on the board.
#include <string>
#include <vector>

namespace Quillo {

struct WordData {
  std::string Word;  // as shown and as matched (UTF-8)
  bool AwardCoins = false;
  bool IsVerticalOnBoard = false;
  // Inclusive cell range: a horizontal word has equal rows, a vertical word equal columns.
  int BoardRowStartIndex = 0;
  int BoardColStartIndex = 0;
  int BoardRowEndIndex = 0;
  int BoardColEndIndex = 0;
  std::vector<int> CoinIndices;  // letter positions within the word that carry a coin

  /// True when the word's cell range contains (row, col).
  bool Covers(int row, int col) const {
    return row >= BoardRowStartIndex && row <= BoardRowEndIndex && col >= BoardColStartIndex &&
           col <= BoardColEndIndex;
  }
};

}  // namespace Quillo
