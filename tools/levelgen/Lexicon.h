#pragma once
// The words of the game: every valid word (from the German word list, without abbreviations
// and personal names) and the board words, ranked by how common they are.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/Letters.h"

namespace lettrova::levelgen {

/// The input files the word lists are made from.
struct LexiconSources {
  std::filesystem::path wordList;       // one spelling a line, e.g. /usr/share/dict/ngerman
  std::filesystem::path hunspellDic;    // de_DE.dic: stems with affix flags
  std::filesystem::path hunspellAff;    // de_DE.aff
  std::filesystem::path frequencyList;  // most frequent first
  std::filesystem::path blockList;      // never on a board
  std::filesystem::path properNouns;    // places and foreign words kept off the board
};

/// A word that may appear on a board.
struct BoardWord {
  std::u32string key;
  std::string text;  // UTF-8 of `key`
  int rank = 0;      // 0 = most common
  content::LetterCounts counts{};
  uint32_t mask = 0;  // bit i set when letter i occurs
};

/// Counts of what the word filters removed or added.
struct LexiconStats {
  size_t spellingsRead = 0;
  size_t personNames = 0;
  size_t frequencyMatches = 0;
  size_t lemmasAdded = 0;
  size_t blocked = 0;
  size_t properNouns = 0;
};

/// Builds and holds the valid words and the ranked board words.
class Lexicon {
 public:
  /// Reads the sources; false (with `error` set) when a required file is missing.
  bool Build(const LexiconSources& sources, std::string* error);

  /// Every valid word: key → link to its dictionary entry (sorted by key).
  const std::map<std::string, std::string>& AllWords() const { return allWords_; }

  /// The board words, most common first.
  const std::vector<BoardWord>& BoardWords() const { return boardWords_; }

  /// What the filters did.
  const LexiconStats& Stats() const { return stats_; }

  /// The dictionary link of a spelling: the wiki address with the spelling URL-escaped.
  static std::string LinkFor(const std::string& spelling);

 private:
  std::map<std::string, std::string> allWords_;
  std::vector<BoardWord> boardWords_;
  LexiconStats stats_;
};

}  // namespace lettrova::levelgen
