/*
 * Grows a crossword greedily on a fixed canvas. The first word goes to the centre; for each later
 * word, Build tries all crossings with letters inside the current bounding box, lets Canvas::Fits
 * reject illegal ones, and keeps the best score. A word without a legal spot is skipped and not
 * tried again. Canvas and box must be updated together after each placement, since the search and
 * the size limit read the box. At the end, placements are shifted so that the box starts at (0,
 * 0).
 */
#include "levelgen/Crossword.h"

#include <algorithm>
#include <array>

namespace lettrova::levelgen {

namespace {

constexpr int kCanvas = 40;  // large enough for any board of up to 12 x 12 around the centre

// Letter 0 marks an empty cell. The direction bits add up, so a value of 3 means words pass both
// ways and no further word can cross here.
struct Cell {
  char32_t letter = 0;
  uint8_t dirs = 0;  // 1 = a horizontal word passes, 2 = a vertical one
};

class Canvas {
 public:
  bool Empty(int r, int c) const {
    // Cells outside the canvas count as empty, so neighbour checks need no bounds tests of their
    // own.
    return r < 0 || c < 0 || r >= kCanvas || c >= kCanvas || cells_[r][c].letter == 0;
  }
  const Cell& At(int r, int c) const { return cells_[r][c]; }

  // Number of crossings when `word` fits at (r, c), or -1 when it does not.
  int Fits(const std::u32string& word, bool vertical, int r, int c) const {
    const int len = static_cast<int>(word.size());
    const int dr = vertical ? 1 : 0, dc = vertical ? 0 : 1;
    const int endR = r + dr * (len - 1), endC = c + dc * (len - 1);
    // Leaves a one-cell margin around the canvas, so the cells just before and after a word also
    // lie on it.
    if (r < 1 || c < 1 || endR >= kCanvas - 1 || endC >= kCanvas - 1) return -1;
    // A letter directly before or after the word would join it into a longer, unintended run.
    if (!Empty(r - dr, c - dc) || !Empty(endR + dr, endC + dc)) return -1;
    const uint8_t dir = vertical ? 2 : 1;
    int crossings = 0;
    for (int k = 0; k < len; ++k) {
      const int rr = r + dr * k, cc = c + dc * k;
      const Cell& cell = cells_[rr][cc];
      if (cell.letter != 0) {
        // A shared cell needs the same letter and must not already belong to a word in this
        // direction, or two words would overlap along one line.
        if (cell.letter != word[k] || (cell.dirs & dir)) return -1;
        ++crossings;
      } else if (!Empty(rr + dc, cc + dr) || !Empty(rr - dc, cc - dr)) {
        return -1;  // would touch a neighbouring word side by side
      }
    }
    return crossings;
  }

  void Put(const std::u32string& word, bool vertical, int r, int c) {
    const int dr = vertical ? 1 : 0, dc = vertical ? 0 : 1;
    for (size_t k = 0; k < word.size(); ++k) {
      Cell& cell = cells_[r + dr * k][c + dc * k];
      // Shared cells are counted once: two five-letter words that cross fill nine cells.
      if (cell.letter == 0) ++filled_;
      cell.letter = word[k];
      cell.dirs |= vertical ? 2 : 1;
    }
  }
  int Filled() const { return filled_; }

 private:
  std::array<std::array<Cell, kCanvas>, kCanvas> cells_{};
  int filled_ = 0;
};

// Bounds are inclusive, so a single cell has one row and one column. With returns an enlarged
// copy, which lets Build test a candidate without changing the current box.
struct Box {
  int minR, maxR, minC, maxC;
  int Rows() const { return maxR - minR + 1; }
  int Cols() const { return maxC - minC + 1; }
  Box With(int r, int c, int endR, int endC) const {
    return {std::min(minR, r), std::max(maxR, endR), std::min(minC, c), std::max(maxC, endC)};
  }
};

}  // namespace

std::optional<Layout> Crossword::Build(const std::vector<std::u32string>& words, size_t target, bool firstVertical,
                                       std::mt19937& rng) const {
  if (words.empty() || static_cast<int>(words[0].size()) > maxSide_) return std::nullopt;
  Canvas canvas;
  Layout layout;
  const int centre = kCanvas / 2;
  const int len0 = static_cast<int>(words[0].size());
  const int r0 = firstVertical ? centre - len0 / 2 : centre;
  const int c0 = firstVertical ? centre : centre - len0 / 2;
  canvas.Put(words[0], firstVertical, r0, c0);
  layout.placements.push_back({0, firstVertical, r0, c0});
  Box box = firstVertical ? Box{r0, r0 + len0 - 1, c0, c0} : Box{r0, r0, c0, c0 + len0 - 1};
  std::uniform_real_distribution<double> jitter(0.0, 1.0);

  for (size_t w = 1; w < words.size() && layout.placements.size() < target; ++w) {
    const std::u32string& word = words[w];
    const int len = static_cast<int>(word.size());
    double bestScore = -1e9;
    Placement best{};
    bool found = false;
    // Try every crossing of a letter of this word with an equal letter on the board.
    for (int r = box.minR; r <= box.maxR; ++r) {
      for (int c = box.minC; c <= box.maxC; ++c) {
        const Cell& cell = canvas.At(r, c);
        if (cell.letter == 0 || cell.dirs == 3) continue;
        const bool vertical = cell.dirs == 1;  // cross a horizontal word downwards
        for (int k = 0; k < len; ++k) {
          if (word[k] != cell.letter) continue;
          // Moves the start back by k so that letter k lands on the crossed cell.
          const int sr = vertical ? r - k : r;
          const int sc = vertical ? c : c - k;
          const int endR = vertical ? sr + len - 1 : sr;
          const int endC = vertical ? sc : sc + len - 1;
          const Box grown = box.With(sr, sc, endR, endC);
          if (grown.Rows() > maxSide_ || grown.Cols() > maxSide_) continue;
          const int crossings = canvas.Fits(word, vertical, sr, sc);
          if (crossings < 1) continue;
          const int area = grown.Rows() * grown.Cols();
          // Each crossing earns 6 points, each cell of the grown board costs 1, and so does each
          // cell of difference between its sides. A 5 by 4 board with one crossing scores 6 - 20 -
          // 1 = -15, plus up to 3 random points that vary the layouts.
          const double score = crossings * 6.0 - area * 1.0 - std::abs(grown.Rows() - grown.Cols()) * 1.0 +
                               jitter(rng) * 3.0;
          if (score > bestScore) {
            bestScore = score;
            best = {static_cast<int>(w), vertical, sr, sc};
            found = true;
          }
        }
      }
    }
    if (!found) continue;
    const int len1 = len - 1;
    // Must run before Put. Afterwards the word's own cells carry its direction bit and Fits would
    // return -1.
    layout.crossings += canvas.Fits(word, best.vertical, best.row, best.col);
    canvas.Put(word, best.vertical, best.row, best.col);
    box = box.With(best.row, best.col, best.row + (best.vertical ? len1 : 0), best.col + (best.vertical ? 0 : len1));
    layout.placements.push_back(best);
  }
  for (Placement& p : layout.placements) {
    // Canvas coordinates become board coordinates; the box is final by now, so one shift suits all
    // placements.
    p.row -= box.minR;
    p.col -= box.minC;
  }
  layout.rows = box.Rows();
  layout.cols = box.Cols();
  layout.filled = canvas.Filled();
  return layout;
}

}  // namespace lettrova::levelgen
