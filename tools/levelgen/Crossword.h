#pragma once
// Lays words out as a crossword: each word after the first crosses a word already placed at a
// shared letter, and no letters touch except where words cross.
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace lettrova::levelgen {

/// Where one word went: first cell and direction, in board coordinates.
struct Placement {
  int word = 0;  // index into the input list
  bool vertical = false;
  int row = 0;
  int col = 0;
};

/// A finished layout, shifted so that the top-left letter area starts at (0, 0).
struct Layout {
  std::vector<Placement> placements;
  int rows = 0;
  int cols = 0;
  int filled = 0;     // cells that hold a letter
  int crossings = 0;  // cells shared by two words

  /// Share of the board's cells that hold a letter.
  double Fill() const { return rows > 0 && cols > 0 ? static_cast<double>(filled) / (rows * cols) : 0.0; }
};

/// Builds compact crosswords within a square of `maxSide` cells.
class Crossword {
 public:
  explicit Crossword(int maxSide) : maxSide_(maxSide) {}

  /// Places `words` in order, skipping those that do not fit, until `target` words are placed.
  /// Returns the layout, or nothing when not even the first word fits.
  std::optional<Layout> Build(const std::vector<std::u32string>& words, size_t target, bool firstVertical,
                              std::mt19937& rng) const;

 private:
  int maxSide_;
};

}  // namespace lettrova::levelgen
