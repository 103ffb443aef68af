/*
 * Wraps the hash map behind an exact lookup and a case-folding one; Add() stores keys as given, so
 * they must already be in ToKey() form for folding to find them.
 */
#include "game/puzzle/words/WordDictionary.h"

#include <utility>

#include "game/puzzle/wheel/LetterText.h"

namespace Quillo {

// The pointer survives later growth of the map but not Clear().
const std::string* WordDictionary::Find(std::string_view word) const {
  auto it = words_.find(word);
  return it == words_.end() ? nullptr : &it->second;
}

std::optional<WordsDictionaryData> WordDictionary::IsExistWordDictionary(std::string_view word) const {
  if (words_.empty() || word.empty()) return std::nullopt;
  const std::string* value = Find(word);
  std::string key;
  if (!value) {
    // Folding is done only after an exact miss: "straße" is retried as "STRASSE", while the
    // returned entry keeps the caller's spelling.
    key = ToKey(word);
    value = Find(key);
  }
  if (!value) return std::nullopt;
  return WordsDictionaryData{std::string(word), *value};
}

void WordDictionary::Add(std::string word, std::string value) {
  words_.insert_or_assign(std::move(word), std::move(value));
}

std::map<std::string, std::string> WordDictionary::ToMap() const {
  return std::map<std::string, std::string>(words_.begin(), words_.end());
}

std::string WordDictionary::ToKey(std::string_view word) {
  return LetterText::ToUtf8(LetterText::FoldCase(word));
}

}  // namespace Quillo
