#pragma once
// For every board word, the other board words that can be spelled from its letters.
#include <vector>

#include "levelgen/Lexicon.h"

namespace lettrova::levelgen {

/// Sub-anagram lists over the ranked board words.
class WordIndex {
 public:
  /// Indexes `words` (kept by reference; must outlive the index).
  explicit WordIndex(const std::vector<BoardWord>& words);

  /// Board words spelled from the letters of word `base`, most common first, `base` excluded.
  const std::vector<int>& SubWords(int base) const { return subWords_[base]; }

  /// How many of those are among the `rankLimit` most common board words.
  int SubWordsWithin(int base, int rankLimit) const;

  /// Indices of the board words with `letters` letters, most common first.
  const std::vector<int>& WordsOfLength(int letters) const { return byLength_[letters]; }

  const std::vector<BoardWord>& Words() const { return words_; }

 private:
  const std::vector<BoardWord>& words_;
  std::vector<std::vector<int>> subWords_;
  std::vector<std::vector<int>> byLength_;
};

}  // namespace lettrova::levelgen
