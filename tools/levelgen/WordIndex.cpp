/*
 * Precomputes, for each board word, which others fit into its letters, by testing all ordered
 * pairs in the constructor; lookups then only read the stored lists.
 */
#include "levelgen/WordIndex.h"

#include <algorithm>

namespace lettrova::levelgen {

WordIndex::WordIndex(const std::vector<BoardWord>& words) : words_(words), subWords_(words.size()), byLength_(16) {
  for (size_t i = 0; i < words.size(); ++i) {
    const size_t len = words[i].key.size();
    // Words of 16 or more letters get no length list, yet they still take part in the pass below.
    if (len < byLength_.size()) byLength_[len].push_back(static_cast<int>(i));
  }
  for (size_t b = 0; b < words.size(); ++b) {
    const BoardWord& base = words[b];
    for (size_t w = 0; w < words.size(); ++w) {
      if (w == b) continue;
      const BoardWord& word = words[w];
      // Longer words and words with a mask bit the base lacks drop out before the letter counts
      // are compared.
      if (word.key.size() > base.key.size() || (word.mask & ~base.mask) != 0) continue;
      if (content::CanSpell(word.counts, base.counts)) subWords_[b].push_back(static_cast<int>(w));
    }
  }
}

int WordIndex::SubWordsWithin(int base, int rankLimit) const {
  const auto& list = subWords_[base];
  // Indices are ranks, and the list is in rank order.
  return static_cast<int>(std::lower_bound(list.begin(), list.end(), rankLimit) - list.begin());
}

}  // namespace lettrova::levelgen
