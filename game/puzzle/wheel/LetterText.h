#pragma once
// Letter-level text helpers for German words held as UTF-8: Ä, Ö, Ü and ß are single letters.
#include <string>
#include <string_view>

namespace Quillo::LetterText {

/// Decodes UTF-8 into one char32_t per letter; malformed bytes become U+FFFD.
std::u32string ToU32(std::string_view utf8);
/// Encodes letters back into UTF-8.
std::string ToUtf8(std::u32string_view letters);
/// Number of letters (code points) in a UTF-8 text.
int LetterCount(std::string_view utf8);
/// Upper-case form of one letter (a–z, à–þ and their extended Latin partners); other letters unchanged.
char32_t ToUpper(char32_t c);
/// Lower-case form of one letter; other letters unchanged.
char32_t ToLower(char32_t c);
/// Lower-cases a UTF-8 text letter by letter (used for picture folder names).
std::string ToLowerUtf8(std::string_view utf8);
/// Case-folded key: upper case, with ß written as SS, so "straße" and "STRASSE" share one key.
std::u32string FoldCase(std::string_view utf8);
/// True when both texts spell the same word ignoring case (umlauts included).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// German dictionary order: umlauts sort with their base vowel, ß as ss, case ignored first;
/// ties are broken by code point so the order is total. Returns <0, 0 or >0.
int CompareAlphabetical(std::string_view a, std::string_view b);

}  // namespace Quillo::LetterText
