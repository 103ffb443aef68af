#pragma once
// The wheel alphabet (A–Z, Ä, Ö, Ü), word keys and letter multisets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lettrova::content {

/// Number of distinct wheel letters: A–Z plus Ä, Ö, Ü.
inline constexpr int kAlphabetSize = 29;

/// How often each wheel letter occurs in a word or on a wheel.
using LetterCounts = std::array<uint8_t, kAlphabetSize>;

/// Index 0..28 of a wheel letter, or -1 for anything else (lower case included).
int LetterIndex(char32_t letter);

/// True for A–Z, Ä, Ö and Ü.
bool IsWheelLetter(char32_t letter);

/// The key of a dictionary spelling: upper case with ß written SS; nothing when the spelling
/// holds a character other than a German letter.
std::optional<std::u32string> MakeWordKey(std::u32string_view spelling);

/// True when every character is a wheel letter.
bool IsKeyWord(std::u32string_view key);

/// Counts the wheel letters of `word`; other characters are ignored.
LetterCounts CountLetters(std::u32string_view word);

/// True when `part` can be spelled from `whole`, each letter used at most as often as it occurs.
bool CanSpell(const LetterCounts& part, const LetterCounts& whole);

}  // namespace lettrova::content
