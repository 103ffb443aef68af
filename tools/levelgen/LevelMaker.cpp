/*
 * Turns a base word and a shape into a finished level. The sub-words of the base within the rank
 * limit form a pool; rounds of weighted draws pick a word list, and for a grid each list goes
 * through BestLayout until a board scores high enough or the rounds run out. The winning words
 * then supply the wheel, the answers and, on some grids, the coin cells. One generator seeded from
 * the caller's number feeds the random steps in turn, so adding, removing or moving a draw changes
 * what follows it.
 */
#include "levelgen/LevelMaker.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "content/Utf8.h"
#include "levelgen/Crossword.h"
#include "levelgen/LayoutPicker.h"

namespace lettrova::levelgen {

using content::BoardType;
using content::LevelFile;
using content::LevelWord;

namespace {


// Draws `count` distinct entries of `pool`, earlier (more common) entries more likely.
std::vector<int> DrawCommon(const std::vector<int>& pool, size_t count, double spread, std::mt19937& rng) {
  std::vector<int> rest = pool;
  std::vector<int> picked;
  while (picked.size() < count && !rest.empty()) {
    std::vector<double> weights(rest.size());
    // The weight falls with the current position: at spread 6 entry 0 weighs 1, entry 6 a half and
    // entry 18 a quarter; at spread 40 the half comes at entry 40. Removing a pick moves later
    // entries up, so the weights are worked out anew.
    for (size_t i = 0; i < rest.size(); ++i) weights[i] = 1.0 / (1.0 + static_cast<double>(i) / spread);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const size_t i = pick(rng);
    picked.push_back(rest[i]);
    rest.erase(rest.begin() + static_cast<long>(i));
  }
  return picked;
}

// Stops after 20 shuffles, so the loop ends even for letters with hardly any arrangement that is
// not an answer; the last shuffle is then kept as it is.
std::u32string ShuffledWheel(const std::u32string& base, const std::vector<std::u32string>& words, std::mt19937& rng) {
  std::u32string wheel = base;
  for (int tries = 0; tries < 20; ++tries) {
    std::shuffle(wheel.begin(), wheel.end(), rng);
    // The wheel should not read as one of the answers.
    if (std::find(words.begin(), words.end(), wheel) == words.end()) break;
  }
  return wheel;
}

}  // namespace

std::optional<MadeLevel> LevelMaker::Make(const std::string& id, int base, const LevelShape& shape, uint64_t seed) const {
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), 0x4C65u};
  std::mt19937 rng(seq);
  const auto& words = index_.Words();
  std::vector<int> pool;
  for (int w : index_.SubWords(base)) {
    // The index into the word list doubles as the word's rank, so that list must stay sorted by
    // frequency.
    if (w < shape.wordRankLimit) pool.push_back(w);
  }
  const bool grid = shape.type == BoardType::Grid;
  const int available = 1 + static_cast<int>(pool.size());
  if (available < shape.minWords) return std::nullopt;

  // Candidate boards; the most compact one that reaches its word count wins.
  struct Choice {
    std::vector<int> words;  // board word indices, base first
    std::optional<Layout> layout;
    double score = -1;
  };
  Choice best;
  const double spread = shape.difficulty.empty() ? 6.0 : 40.0;  // hard levels reach rarer words
  for (int s = 0; s < kSelections; ++s) {
    // Capped by the words there are, yet not below minWords because of the check above. With 4
    // pool words and a range of 4 to 7, a draw of 7 becomes 5.
    const int target = std::min(available, std::uniform_int_distribution<int>(shape.minWords, shape.maxWords)(rng));
    // Drawn words first (the board and a few spares), then the rest of the pool by rank.
    std::vector<int> chosen = DrawCommon(pool, static_cast<size_t>(target - 1 + 8), spread, rng);
    for (int w : pool) {
      if (std::find(chosen.begin(), chosen.end(), w) == chosen.end()) chosen.push_back(w);
    }
    // The first target-1 drawn words are the board; the rest stand by for words that will not fit.
    std::vector<int> order{base};
    std::vector<int> board(chosen.begin(), chosen.begin() + std::min<size_t>(chosen.size(), target - 1));
    // Long words go first after the base, while the spares keep their drawn order; BestLayout
    // takes the first target entries as the wanted ones.
    std::stable_sort(board.begin(), board.end(), [&](int a, int b) { return words[a].key.size() > words[b].key.size(); });
    order.insert(order.end(), board.begin(), board.end());
    order.insert(order.end(), chosen.begin() + static_cast<long>(board.size()), chosen.end());
    if (!grid) {
      // A plain list has no layout to score, so the first draw is final.
      Choice c;
      c.words.assign(order.begin(), order.begin() + target);
      best = std::move(c);
      break;
    }
    std::vector<std::u32string> keys;
    for (int w : order) keys.push_back(words[w].key);
    auto layout = BestLayout(keys, static_cast<size_t>(target), shape.maxSide, static_cast<size_t>(shape.minWords), rng);
    if (layout && LayoutScore(*layout, static_cast<size_t>(target)) > best.score) {
      best.score = LayoutScore(*layout, static_cast<size_t>(target));
      best.layout = std::move(layout);
      best.words.clear();
      // Placement indices point into this round's order, which is gone after the round, so they
      // are turned into word-list indices here; words[i] then belongs to placements[i].
      for (const Placement& p : best.layout->placements) best.words.push_back(order[p.word]);
    }
    if (best.score >= kGoodEnoughScore) break;  // full word count and a dense board: good enough
  }
  if (best.words.empty()) return std::nullopt;

  MadeLevel made;
  LevelFile& file = made.file;
  file.id = id;
  file.type = shape.type;
  std::vector<std::u32string> answerKeys;
  for (int w : best.words) answerKeys.push_back(words[w].key);
  file.letters = content::EncodeUtf8(ShuffledWheel(words[base].key, answerKeys, rng));
  std::set<std::pair<int, int>> crossingCells;
  if (grid) {
    const Layout& layout = *best.layout;
    file.rowCount = layout.rows;
    file.colCount = layout.cols;
    made.fill = layout.Fill();
    std::map<std::pair<int, int>, int> uses;
    for (size_t i = 0; i < layout.placements.size(); ++i) {
      const Placement& p = layout.placements[i];
      const int len = static_cast<int>(words[best.words[i]].key.size());
      for (int k = 0; k < len; ++k) ++uses[{p.row + (p.vertical ? k : 0), p.col + (p.vertical ? 0 : k)}];
    }
    for (const auto& [cell, n] : uses) {
      if (n > 1) crossingCells.insert(cell);
    }
    for (size_t i = 0; i < layout.placements.size(); ++i) {
      const Placement& p = layout.placements[i];
      LevelWord w;
      w.word = words[best.words[i]].text;
      w.vertical = p.vertical;
      w.rowIndex = p.row;
      w.colIndex = p.col;
      file.words.push_back(std::move(w));
    }
  } else {
    for (int idx : best.words) {
      LevelWord w;
      w.word = words[idx].text;
      file.words.push_back(std::move(w));
    }
  }

  // Coin cells: letters of a word that no other word shares, so each coin has one owner.
  if (grid && shape.coinWords > 0) {
    std::vector<size_t> order(file.words.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    int given = 0;
    for (size_t i : order) {
      if (given >= shape.coinWords) break;
      LevelWord& w = file.words[i];
      const int len = static_cast<int>(content::DecodeUtf8(w.word).size());
      std::vector<int> free;
      for (int k = 0; k < len; ++k) {
        const std::pair<int, int> cell{w.rowIndex + (w.vertical ? k : 0), w.colIndex + (w.vertical ? 0 : k)};
        if (!crossingCells.count(cell)) free.push_back(k);
      }
      // A word whose cells are all crossings carries no coins and does not use up the allowance.
      if (free.empty()) continue;
      std::shuffle(free.begin(), free.end(), rng);
      // Six letters with crossings at 0, 2 and 4 leave 1, 3 and 5 free, and two of those get
      // coins; a word of four letters gets one.
      const size_t coins = std::min<size_t>(free.size(), len >= 5 ? 2 : 1);
      w.coinIndices.assign(free.begin(), free.begin() + static_cast<long>(coins));
      std::sort(w.coinIndices.begin(), w.coinIndices.end());
      w.awardCoins = true;
      ++given;
    }
  }
  // The order the game uses: shorter words first, equal lengths alphabetically.
  std::stable_sort(file.words.begin(), file.words.end(), [](const LevelWord& a, const LevelWord& b) {
    // Lengths are counted in letters, not bytes, since Ä takes two bytes in UTF-8. The text
    // comparison goes by bytes, so Ä sorts after Z.
    const size_t la = content::DecodeUtf8(a.word).size(), lb = content::DecodeUtf8(b.word).size();
    return la != lb ? la < lb : a.word < b.word;
  });
  return made;
}

}  // namespace lettrova::levelgen
