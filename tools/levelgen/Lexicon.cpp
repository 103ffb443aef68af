/*
 * Builds two word stores: valid words with their dictionary links, and a ranked list of board
 * words. Spellings are first grouped by key, then Hunspell stems and affix rules tell which forms
 * belong to which stem, which both weeds out personal names and finds lemmas. The frequency list
 * is walked last, because a board word must already be among the valid words, and its order sets
 * the ranks. A missing required source stops the work with an error, leaving in place whatever was
 * gathered up to then.
 */
#include "levelgen/Lexicon.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <unordered_set>

#include "content/Utf8.h"
#include "content/WordLists.h"
#include "levelgen/AffixRules.h"

namespace lettrova::levelgen {

using content::DecodeUtf8;
using content::EncodeUtf8;

namespace {

// Limits on the key's length, not the spelling's; they hold for lemmas too, since those must be
// among the valid words.
constexpr size_t kMinLetters = 3;
constexpr size_t kMaxLetters = 7;

bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'Ä' || c == U'Ö' || c == U'Ü'; }
bool IsLower(char32_t c) {
  return (c >= U'a' && c <= U'z') || c == U'ä' || c == U'ö' || c == U'ü' || c == U'ß';
}

// A spelling a player would type: German letters only, not an abbreviation in capitals
// ("ABC"), no capital after the first letter ("GmbH").
bool IsPlainSpelling(const std::u32string& s) {
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsLower(s[i])) continue;
    if (i == 0 && IsUpper(s[i])) continue;
    return false;
  }
  return true;
}

// Stems of the Hunspell dictionary with their flags.
std::unordered_map<std::u32string, std::u32string> ReadStems(const std::filesystem::path& dic) {
  std::unordered_map<std::u32string, std::u32string> stems;
  std::ifstream in(dic);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) {
      first = false;
      continue;  // the entry count
    }
    if (line.empty() || line[0] == '\t' || line[0] == '#' || line[0] == ' ') continue;
    const size_t slash = line.find('/');
    const std::u32string word = DecodeUtf8(line.substr(0, slash));
    const std::u32string flags = slash == std::string::npos ? U"" : DecodeUtf8(line.substr(slash + 1));
    // A stem listed on several lines gathers the flags of each, as the name test has to see them
    // all.
    stems[word] += flags;
  }
  return stems;
}

}  // namespace

// Escapes byte by byte, so "Käse" ends in K%C3%A4se. The unsigned type keeps the upper half within
// 0 to 15 as an index into the digits.
std::string Lexicon::LinkFor(const std::string& spelling) {
  static const char* kHex = "0123456789ABCDEF";
  std::string link = "https://de.wiktionary.org/wiki/";
  for (unsigned char c : spelling) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      link.push_back(static_cast<char>(c));
    } else {
      link.push_back('%');
      link.push_back(kHex[c >> 4]);
      link.push_back(kHex[c & 15]);
    }
  }
  return link;
}

// Fills the members without clearing them first, so it is meant to run once per object.
bool Lexicon::Build(const LexiconSources& sources, std::string* error) {
  // 1. Valid spellings by key.
  std::ifstream in(sources.wordList);
  if (!in) {
    if (error) *error = "cannot read " + sources.wordList.string();
    return false;
  }
  std::map<std::u32string, std::vector<std::u32string>> spellings;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++stats_.spellingsRead;
    const std::u32string s = DecodeUtf8(line);
    if (!IsPlainSpelling(s)) continue;
    auto key = content::MakeWordKey(s);
    if (!key || key->size() < kMinLetters || key->size() > kMaxLetters) continue;
    spellings[*key].push_back(s);
  }

  // 2. Hunspell stems: which stem a form comes from, and which stems are personal names.
  AffixRules affixes;
  if (!affixes.Load(sources.hunspellAff)) {
    if (error) *error = "cannot read " + sources.hunspellAff.string();
    return false;
  }
  const auto stems = ReadStems(sources.hunspellDic);
  if (stems.empty()) {
    if (error) *error = "cannot read " + sources.hunspellDic.string();
    return false;
  }
  std::unordered_map<std::u32string, std::vector<std::u32string>> stemsOf;  // form → stems
  std::unordered_set<std::u32string> spellingSet;
  for (const auto& [key, list] : spellings) spellingSet.insert(list.begin(), list.end());
  for (const auto& [stem, flags] : stems) {
    for (const std::u32string& form : affixes.Expand(stem, flags)) {
      // Keeps the map to forms that occur in the word list. A stem as its own form is left out,
      // because the name test looks it up in stems directly.
      if (form != stem && spellingSet.count(form)) stemsOf[form].push_back(stem);
    }
  }
  for (auto& [form, list] : stemsOf) {
    // Stems come from an unordered map, so their order is arbitrary; sorting makes the order in
    // which lemmas are added, and with it the ranks, repeatable.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  // A personal name: capitalised, and every stem it comes from takes no inflection but the
  // genitive ("Peter/S", "Klaus").
  auto isNameStem = [&](const std::u32string& stem) {
    auto it = stems.find(stem);
    if (it == stems.end() || !IsUpper(stem[0])) return false;
    for (char32_t f : it->second) {
      if (f != U'S' && f != U'M') return false;
    }
    return true;
  };
  auto isPersonName = [&](const std::vector<std::u32string>& list) {
    bool anySource = false;
    for (const std::u32string& s : list) {
      // One lower-case spelling is enough to keep the key: it is then an ordinary word as well.
      if (!IsUpper(s[0])) return false;
      if (stems.count(s)) {
        anySource = true;
        if (!isNameStem(s)) return false;
      }
      auto it = stemsOf.find(s);
      if (it == stemsOf.end()) continue;
      for (const std::u32string& stem : it->second) {
        anySource = true;
        if (!isNameStem(stem)) return false;
      }
    }
    // Without a known stem nothing speaks for a name, and the word stays.
    return anySource;
  };

  std::map<std::u32string, std::u32string> display;  // key → spelling shown in the link
  for (const auto& [key, list] : spellings) {
    if (isPersonName(list)) {
      ++stats_.personNames;
      continue;
    }
    std::u32string chosen = list.front();
    for (const std::u32string& s : list) {
      // A lower-case spelling wins over a capitalised one: for "Essen" and "essen" the link goes
      // to "essen".
      if (IsLower(s[0])) {
        chosen = s;
        break;
      }
    }
    display.emplace(key, chosen);
    allWords_.emplace(EncodeUtf8(key), LinkFor(EncodeUtf8(chosen)));
  }

  // 3. Board words: the frequency list in order, each followed by its lemmas.
  const std::vector<std::string> blockEntries = content::ReadWordList(sources.blockList);
  if (blockEntries.empty()) {
    if (error) *error = "cannot read the block list " + sources.blockList.string();
    return false;
  }
  // May be empty, unlike the block list: then no word is dropped as a proper noun. Entries are
  // compared whole with the key's text.
  const std::vector<std::string> properList = content::ReadWordList(sources.properNouns);
  const std::set<std::string> proper(properList.begin(), properList.end());
  std::unordered_set<std::u32string> taken;
  auto addBoardWord = [&](const std::u32string& key) {
    if (taken.count(key) || !display.count(key)) return false;
    // Marked before the filters, so a rejected word that turns up again is not counted twice.
    taken.insert(key);
    const std::string text = EncodeUtf8(key);
    if (content::MatchesBlockList(text, blockEntries)) {
      ++stats_.blocked;
      return false;
    }
    if (proper.count(text)) {
      ++stats_.properNouns;
      return false;
    }
    BoardWord w;
    w.key = key;
    w.text = text;
    // Taken before the word is appended, so the rank equals its index in boardWords_; rejected
    // words leave no gaps.
    w.rank = static_cast<int>(boardWords_.size());
    w.counts = content::CountLetters(key);
    for (int i = 0; i < content::kAlphabetSize; ++i) {
      if (w.counts[i]) w.mask |= 1u << i;
    }
    boardWords_.push_back(std::move(w));
    return true;
  };
  const std::vector<std::string> frequent = content::ReadWordList(sources.frequencyList);
  if (frequent.empty()) {
    if (error) *error = "cannot read " + sources.frequencyList.string();
    return false;
  }
  for (const std::string& raw : frequent) {
    auto key = content::MakeWordKey(DecodeUtf8(raw));
    if (!key || !display.count(*key)) continue;
    if (addBoardWord(*key)) ++stats_.frequencyMatches;
    // The lemma of a common inflected form is at least as well known ("Häuser" → "Haus").
    for (const std::u32string& s : spellings[*key]) {
      // Lemmas are tried even when the form itself was filtered out or already present.
      auto it = stemsOf.find(s);
      if (it == stemsOf.end()) continue;
      for (const std::u32string& stem : it->second) {
        auto lemma = content::MakeWordKey(stem);
        if (lemma && addBoardWord(*lemma)) ++stats_.lemmasAdded;
      }
    }
  }
  return true;
}

}  // namespace lettrova::levelgen
