/*
 * Converts between UTF-8 and one char32_t per letter, changes case, and builds the keys by which
 * words are compared. Byte offsets do not match letter positions in UTF-8, so the helpers decode,
 * work on whole letters and encode again. FoldCase is the base of both comparisons:
 * EqualsIgnoreCase stops at equal keys, while CompareAlphabetical goes on through finer
 * tie-breaks. ToUpper and ToLower cover ASCII, Latin-1 and Latin Extended-A.
 */
#include "game/puzzle/wheel/LetterText.h"

#include "engine/render/Utf8.h"

namespace Quillo::LetterText {

std::u32string ToU32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) out.push_back(engine::utf8::Next(utf8, i));
  return out;
}

std::string ToUtf8(std::u32string_view letters) {
  std::string out;
  out.reserve(letters.size() * 2);
  for (char32_t c : letters) {
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      // Ä is U+00C4: 0xC4 >> 6 is 3, giving the lead byte C3, and its low six bits are 4, giving
      // 84.
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

int LetterCount(std::string_view utf8) {
  int n = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    engine::utf8::Next(utf8, i);
    ++n;
  }
  return n;
}

char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à–þ except ÷
  if (c == 0xFF) return 0x178;                             // ÿ
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x17F) {
    // Latin Extended-A pairs upper/lower as even/odd, shifted by one in 0x139–0x148 and 0x179–0x17E.
    bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x101 is odd, so lower, and becomes 0x100; in the shifted part 0x17E is even, so lower, and
    // becomes 0x17D.
    bool lower = shifted ? (c % 2 == 0) : (c % 2 == 1);
    return lower ? c - 1 : c;
  }
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À–Þ except ×
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x17F) {
    bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    bool upper = shifted ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? c + 1 : c;
  }
  return c;
}

std::string ToLowerUtf8(std::string_view utf8) {
  std::u32string s = ToU32(utf8);
  for (char32_t& c : s) c = ToLower(c);
  return ToUtf8(s);
}

std::u32string FoldCase(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = engine::utf8::Next(utf8, i);
    // Must come before ToUpper, which leaves ß as it is. The key can be longer than the text:
    // "straße" has 6 letters, its key 7.
    if (c == 0xDF || c == 0x1E9E) {  // ß and capital ẞ
      out.append(U"SS");
    } else {
      out.push_back(ToUpper(c));
    }
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a == b) return true;
  return FoldCase(a) == FoldCase(b);
}

namespace {
// Primary sort key of one folded letter: umlauts and accented vowels share their base letter.
char32_t BaseLetter(char32_t c) {
  switch (c) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: return U'A';
    case 0xC7: return U'C';
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: return U'E';
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: return U'I';
    case 0xD1: return U'N';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD8: return U'O';
    case 0xD9: case 0xDA: case 0xDB: case 0xDC: return U'U';
    case 0xDD: return U'Y';
    default: return c;
  }
}
}  // namespace

// Each later test runs only on a tie in the ones before. "Apfel" and "Äpfel" agree in base letters
// and length, so the folded A (0x41) against Ä (0xC4) decides; a word that is the beginning of
// another sorts first. "strasse" and "straße" have equal keys, and only the raw bytes order them,
// so 0 means identical texts.
int CompareAlphabetical(std::string_view a, std::string_view b) {
  std::u32string fa = FoldCase(a), fb = FoldCase(b);
  size_t n = std::min(fa.size(), fb.size());
  for (size_t i = 0; i < n; ++i) {
    char32_t x = BaseLetter(fa[i]), y = BaseLetter(fb[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (fa.size() != fb.size()) return fa.size() < fb.size() ? -1 : 1;
  if (fa != fb) return fa < fb ? -1 : 1;  // APFEL before ÄPFEL
  if (a != b) return a < b ? -1 : 1;      // upper case before lower case
  return 0;
}

}  // namespace Quillo::LetterText
