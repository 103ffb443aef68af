#pragma once
// The dictionary's words as a hash map of upper-case keys (ß written as SS) to their value: a web
// address (contains "http") or a plain-text meaning. Lookups are one hash probe.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quillo {

/// One dictionary entry as the word lists show it.
struct WordsDictionaryData {
  std::string word;
  /// The dictionary value: an address or a meaning.
  std::string url;
};

class WordDictionary {
 public:
  /// True when `word` is a key exactly as given (a swiped word: upper case, ß already SS).
  bool Contains(std::string_view word) const { return words_.find(word) != words_.end(); }
  /// The value stored under `word` exactly as given, or null.
  const std::string* Find(std::string_view word) const;
  /// The entry of `word` in any case (upper-cased first), or none when absent or the map is empty.
  std::optional<WordsDictionaryData> IsExistWordDictionary(std::string_view word) const;

  /// Stores `value` under `word` (a later value for the same key wins).
  void Add(std::string word, std::string value);
  void Reserve(size_t count) { words_.reserve(count); }
  void Clear() { words_.clear(); }
  size_t Size() const { return words_.size(); }
  bool Empty() const { return words_.empty(); }
  /// The entries as an ordered map (for code that wants std::map).
  std::map<std::string, std::string> ToMap() const;

  /// The dictionary key of `word`: upper case letter by letter, ß as SS.
  static std::string ToKey(std::string_view word);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> words_;
};

}  // namespace Quillo
