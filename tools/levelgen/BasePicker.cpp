/*
 * Picks a base word by scanning the words of the wanted length in up to four rounds, each with
 * looser limits, and keeping the lowest score. The constructor gives words with the same sorted
 * letters one wheel id, so using one word also counts against its anagrams. Pick reads and updates
 * these per-wheel counts, so its answer depends on the calls made before it.
 */
#include "levelgen/BasePicker.h"

#include <algorithm>
#include <map>

namespace lettrova::levelgen {

BasePicker::BasePicker(const WordIndex& index, uint32_t seed) : index_(index), seed_(seed) {
  std::map<std::u32string, int> ids;
  for (const BoardWord& w : index.Words()) {
    std::u32string letters = w.key;
    std::sort(letters.begin(), letters.end());
    auto [it, fresh] = ids.emplace(letters, static_cast<int>(ids.size()));
    wheelOf_.push_back(it->second);
  }
  uses_.assign(ids.size(), 0);
  lastUse_.assign(ids.size(), 0);
}

int BasePicker::Pick(const LevelShape& shape, int position, uint32_t salt) {
  // Room for the layout: a crossword needs a few spare words to choose from.
  const int required = shape.minWords - 1 + (shape.letters >= 5 ? 2 : 0);
  for (int relax = 0; relax < 4; ++relax) {
    const long limit = static_cast<long>(shape.baseRankLimit) << relax;
    const bool unique = shape.uniqueLetters && relax < 2;
    int best = -1;
    double bestScore = 0;
    for (int w : index_.WordsOfLength(shape.letters)) {
      // Stopping here relies on WordsOfLength listing indices in ascending order; the index also
      // serves as the word's rank.
      if (w >= limit) break;
      if (index_.SubWordsWithin(w, shape.wordRankLimit << std::min(relax, 2)) < required) continue;
      const int wheel = wheelOf_[w];
      const int uses = uses_[wheel];
      if (unique && uses > 0) continue;
      if (uses > 0 && relax < 3 && position - lastUse_[wheel] < kMinGap) continue;
      const double jitter = 0.5 + PlanHash(static_cast<uint32_t>(w), salt ^ seed_) / 4294967296.0;
      // One earlier use outweighs the rank term. Jitter runs from 0.5 up to 1.5, so word 100
      // scores between 50 and 150 and can beat word 60.
      const double score = uses * 1e7 + w * jitter;
      if (best < 0 || score < bestScore) {
        best = w;
        bestScore = score;
      }
    }
    if (best >= 0) {
      ++uses_[wheelOf_[best]];
      lastUse_[wheelOf_[best]] = position;
      return best;
    }
  }
  return -1;
}

}  // namespace lettrova::levelgen
