/*
 * Maps each wheel letter to a fixed slot from 0 to 28 and builds the rest on that mapping: key
 * building, letter tests and the per-letter counts that decide spellability.
 */
#include "content/Letters.h"

namespace lettrova::content {

int LetterIndex(char32_t letter) {
  if (letter >= U'A' && letter <= U'Z') return static_cast<int>(letter - U'A');
  if (letter == U'Ä') return 26;
  if (letter == U'Ö') return 27;
  if (letter == U'Ü') return 28;
  return -1;
}

bool IsWheelLetter(char32_t letter) { return LetterIndex(letter) >= 0; }

// Sharp s widens the key: "Straße" becomes STRASSE, 6 letters to 7, and the reserve leaves room
// for one such letter. The first unsupported character discards the whole key.
std::optional<std::u32string> MakeWordKey(std::u32string_view spelling) {
  std::u32string key;
  key.reserve(spelling.size() + 1);
  for (char32_t c : spelling) {
    if (c >= U'a' && c <= U'z') {
      key.push_back(c - U'a' + U'A');
    } else if (c == U'ä') {
      key.push_back(U'Ä');
    } else if (c == U'ö') {
      key.push_back(U'Ö');
    } else if (c == U'ü') {
      key.push_back(U'Ü');
    } else if (c == U'ß' || c == U'ẞ') {
      key += U"SS";
    } else if (IsWheelLetter(c)) {
      key.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  return key;
}

// An empty key passes, so length needs its own check.
bool IsKeyWord(std::u32string_view key) {
  for (char32_t c : key) {
    if (!IsWheelLetter(c)) return false;
  }
  return true;
}

LetterCounts CountLetters(std::u32string_view word) {
  LetterCounts counts{};
  for (char32_t c : word) {
    const int i = LetterIndex(c);
    if (i >= 0) ++counts[i];
  }
  return counts;
}

bool CanSpell(const LetterCounts& part, const LetterCounts& whole) {
  for (int i = 0; i < kAlphabetSize; ++i) {
    if (part[i] > whole[i]) return false;
  }
  return true;
}

}  // namespace lettrova::content
