/*
 * Checks one level against the content rules and appends an issue for each breach it meets, going
 * on after most of them. CheckLevel decodes the words once into a vector that runs parallel to
 * level.words, so index i means the same word in the helpers. Word and coin checks run for both
 * board kinds; the grid check lays the words into cells, then tests the letter runs, the
 * connection and the borders, and gives up early when size or placement is wrong. Two further
 * functions measure the fill share and build an identity text without checking anything.
 */
#include "content/LevelRules.h"

#include <algorithm>
#include <set>

#include "content/Letters.h"
#include "content/Utf8.h"

namespace lettrova::content {

namespace {

// One board square; letter 0 means empty. The two owners are indices into level.words, one word
// per direction, and -1 means none.
struct Cell {
  char32_t letter = 0;
  int horizontal = -1;  // index of the horizontal word through the cell
  int vertical = -1;
};

// Holds `where` as a view and the issue list by reference, so both must outlive the sink; each
// issue gets its own copy of the name.
class IssueSink {
 public:
  IssueSink(std::string_view where, std::vector<Issue>& issues) : where_(where), issues_(issues) {}
  void Add(const char* rule, std::string detail) {
    issues_.push_back({std::string(where_), rule, std::move(detail)});
  }

 private:
  std::string_view where_;
  std::vector<Issue>& issues_;
};

void CheckWords(const LevelFile& level, const std::vector<std::u32string>& words,
                const LevelRuleSet& rules, IssueSink& sink) {
  const std::u32string wheel = DecodeUtf8(level.letters);
  const LetterCounts wheelCounts = CountLetters(wheel);
  if (static_cast<int>(wheel.size()) < rules.minWheelLetters ||
      static_cast<int>(wheel.size()) > rules.maxWheelLetters) {
    sink.Add("letters", "wheel has " + std::to_string(wheel.size()) + " letters");
  }
  if (!IsKeyWord(wheel)) sink.Add("letters", "wheel holds a character that is not A-Z, Ä, Ö, Ü: " + level.letters);
  if (words.size() < 2) sink.Add("word-count", std::to_string(words.size()) + " words");

  LetterCounts needed{};
  std::set<std::u32string> seen;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& text = level.words[i].word;
    const std::u32string& w = words[i];
    if (!IsKeyWord(w)) sink.Add("word-letters", text + " holds a character that is not A-Z, Ä, Ö, Ü");
    if (static_cast<int>(w.size()) < rules.minWordLetters) sink.Add("word-length", text + " is shorter than 3 letters");
    // Dictionary and block list are looked up by the UTF-8 text, not the decoded form; a null set
    // skips its check.
    if (rules.validWords && !rules.validWords->count(text)) sink.Add("word-valid", text + " is not in the dictionary");
    if (rules.blockedWords && rules.blockedWords->count(text)) sink.Add("word-blocked", text + " is on the block list");
    const LetterCounts counts = CountLetters(w);
    if (!CanSpell(counts, wheelCounts)) sink.Add("word-spellable", text + " cannot be spelled from " + level.letters);
    // Keeps the highest count per letter, not the sum, since wheel letters are reused from word to
    // word. TEE and NETT need E twice, T twice and N once, so a wheel with a third T is reported
    // below.
    for (int k = 0; k < kAlphabetSize; ++k) needed[k] = std::max(needed[k], counts[k]);
    if (!seen.insert(w).second) sink.Add("word-duplicate", text + " appears twice");
  }
  for (int k = 0; k < kAlphabetSize && !words.empty(); ++k) {
    if (wheelCounts[k] > needed[k]) {
      sink.Add("letters-unused", "wheel " + level.letters + " holds letters no word needs");
      break;
    }
  }
}

void CheckCoins(const LevelFile& level, const std::vector<std::u32string>& words, IssueSink& sink) {
  for (size_t i = 0; i < words.size(); ++i) {
    const LevelWord& w = level.words[i];
    if (level.type == BoardType::List) {
      if (!w.coinIndices.empty()) sink.Add("coins", w.word + ": a list word carries coin cells");
      continue;
    }
    std::set<int> unique;
    for (int c : w.coinIndices) {
      // Indices count letters, not bytes: TÜR takes four bytes in UTF-8 but accepts only 0 to 2.
      if (c < 0 || c >= static_cast<int>(words[i].size())) sink.Add("coins", w.word + ": coin index " + std::to_string(c) + " outside the word");
      if (!unique.insert(c).second) sink.Add("coins", w.word + ": coin index " + std::to_string(c) + " twice");
    }
    if (w.awardCoins != !w.coinIndices.empty()) sink.Add("coins", w.word + ": awardCoins does not match its coin cells");
  }
}

void CheckGrid(const LevelFile& level, const std::vector<std::u32string>& words, const LevelRuleSet& rules,
               IssueSink& sink) {
  const int rows = level.rowCount;
  const int cols = level.colCount;
  // Returning here keeps the cell vector from being sized with zero, negative or huge sides.
  if (rows < 1 || cols < 1 || rows > rules.maxSide || cols > rules.maxSide) {
    sink.Add("grid-size", std::to_string(rows) + " x " + std::to_string(cols));
    return;
  }
  std::vector<Cell> cells(static_cast<size_t>(rows * cols));
  bool placed = true;
  for (size_t i = 0; i < words.size(); ++i) {
    const LevelWord& w = level.words[i];
    const int len = static_cast<int>(words[i].size());
    const int endRow = w.rowIndex + (w.vertical ? len - 1 : 0);
    const int endCol = w.colIndex + (w.vertical ? 0 : len - 1);
    if (w.rowIndex < 0 || w.colIndex < 0 || endRow >= rows || endCol >= cols) {
      sink.Add("grid-bounds", w.word + " leaves the board");
      placed = false;
      continue;
    }
    for (int k = 0; k < len; ++k) {
      // Cells lie row by row. With 5 columns, the third letter (k = 2) of a vertical word at row
      // 1, column 2 lands in (1 + 2) * 5 + 2 = 17.
      Cell& cell = cells[(w.rowIndex + (w.vertical ? k : 0)) * cols + w.colIndex + (w.vertical ? 0 : k)];
      int& owner = w.vertical ? cell.vertical : cell.horizontal;
      if (owner >= 0) {
        sink.Add("grid-crossing", w.word + " overlaps " + level.words[owner].word + " in the same direction");
        placed = false;
      }
      owner = static_cast<int>(i);
      if (cell.letter != 0 && cell.letter != words[i][k]) {
        sink.Add("grid-crossing", w.word + " crosses another word at a different letter");
        placed = false;
      }
      cell.letter = words[i][k];
    }
  }
  // The run check relies on owners and letters, which an out-of-bounds word or a conflict leaves
  // incomplete or overwritten.
  if (!placed) return;

  // Every run of two or more letters, across or down, must be exactly one word of the level.
  auto checkRuns = [&](bool vertical) {
    const int lines = vertical ? cols : rows;
    const int span = vertical ? rows : cols;
    for (int line = 0; line < lines; ++line) {
      int k = 0;
      while (k < span) {
        auto at = [&](int p) -> const Cell& { return vertical ? cells[p * cols + line] : cells[line * cols + p]; };
        if (at(k).letter == 0) {
          ++k;
          continue;
        }
        int end = k;
        while (end + 1 < span && at(end + 1).letter != 0) ++end;
        const int length = end - k + 1;
        // A lone letter is normal here: it belongs to a word in the other direction.
        if (length >= 2) {
          // The first cell's owner must start at k and cover the whole run. If TOR fills columns 0
          // to 2 and EI columns 3 and 4 of a row, the run has 5 letters but its owner has 3, so it
          // is reported.
          const int owner = vertical ? at(k).vertical : at(k).horizontal;
          const bool exact = owner >= 0 && static_cast<int>(words[owner].size()) == length &&
                             (vertical ? level.words[owner].rowIndex : level.words[owner].colIndex) == k;
          if (!exact) {
            std::u32string run;
            for (int p = k; p <= end; ++p) run.push_back(at(p).letter);
            sink.Add("grid-runs", std::string(vertical ? "column " : "row ") + std::to_string(line) +
                                      " spells " + EncodeUtf8(run) + ", which is not a word of the level there");
          }
        }
        k = end + 1;
      }
    }
  };
  checkRuns(false);
  checkRuns(true);

  // All letters form one connected crossword.
  std::vector<int> stack;
  // Flood fill from the first filled cell. Cells are marked when pushed, not when popped, so none
  // is counted twice.
  std::vector<char> reached(cells.size(), 0);
  int filled = 0;
  int minRow = rows, maxRow = -1, minCol = cols, maxCol = -1;
  for (int i = 0; i < rows * cols; ++i) {
    if (cells[i].letter == 0) continue;
    ++filled;
    minRow = std::min(minRow, i / cols);
    maxRow = std::max(maxRow, i / cols);
    minCol = std::min(minCol, i % cols);
    maxCol = std::max(maxCol, i % cols);
    if (stack.empty() && filled == 1) {
      stack.push_back(i);
      reached[i] = 1;
    }
  }
  int count = 0;
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    ++count;
    const int r = i / cols, c = i % cols;
    const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= rows || n[1] >= cols) continue;
      const int j = n[0] * cols + n[1];
      if (cells[j].letter != 0 && !reached[j]) {
        reached[j] = 1;
        stack.push_back(j);
      }
    }
  }
  if (count != filled) sink.Add("grid-connected", "the words form more than one group");
  // Without letters the limits still hold their starting values, hence the test for filled cells.
  if (filled > 0 && (minRow != 0 || minCol != 0 || maxRow != rows - 1 || maxCol != cols - 1)) {
    sink.Add("grid-compact", "the board has empty border rows or columns");
  }
}

}  // namespace

void CheckLevel(const LevelFile& level, std::string_view where, const LevelRuleSet& rules,
                std::vector<Issue>& issues) {
  IssueSink sink(where, issues);
  if (level.id.empty()) sink.Add("id", "empty id");
  std::vector<std::u32string> words;
  words.reserve(level.words.size());
  for (const LevelWord& w : level.words) words.push_back(DecodeUtf8(w.word));
  CheckWords(level, words, rules, sink);
  CheckCoins(level, words, sink);
  if (level.type == BoardType::Grid) CheckGrid(level, words, rules, sink);
}

// The set counts a crossing cell once: two 3-letter words crossing on a 3 x 3 board fill 5 of 9
// cells, about 0.56.
double GridFillShare(const LevelFile& level) {
  if (level.type != BoardType::Grid || level.rowCount <= 0 || level.colCount <= 0) return 0.0;
  std::set<std::pair<int, int>> filled;
  for (const LevelWord& w : level.words) {
    const int len = static_cast<int>(DecodeUtf8(w.word).size());
    for (int k = 0; k < len; ++k) {
      filled.insert({w.rowIndex + (w.vertical ? k : 0), w.colIndex + (w.vertical ? 0 : k)});
    }
  }
  return static_cast<double>(filled.size()) / (level.rowCount * level.colCount);
}

// Id, board type, placement and coins stay out, so two levels with the same letters and words
// compare equal. Wheel RTO with TOR and ROT gives "ORT|ROT|TOR".
std::string LevelSignature(const LevelFile& level) {
  std::u32string letters = DecodeUtf8(level.letters);
  std::sort(letters.begin(), letters.end());
  std::vector<std::string> words;
  for (const LevelWord& w : level.words) words.push_back(w.word);
  std::sort(words.begin(), words.end());
  std::string signature = EncodeUtf8(letters);
  for (const std::string& w : words) signature += "|" + w;
  return signature;
}

}  // namespace lettrova::content
