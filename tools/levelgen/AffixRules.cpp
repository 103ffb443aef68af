/*
 * Reads suffix rules from an affix file and applies them to word stems. Load must run first and
 * groups the rules by their one-character flag; Expand then looks up each flag of a stem, tests
 * the rule's condition against the stem's end, cuts off the strip text and appends the new ending.
 */
#include "levelgen/AffixRules.h"

#include <fstream>
#include <sstream>

#include "content/Utf8.h"

namespace lettrova::levelgen {

using content::DecodeUtf8;

bool AffixRules::Load(const std::filesystem::path& affFile) {
  std::ifstream in(affFile);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("SFX ", 0) != 0) continue;
    std::istringstream fields(line);
    std::string tag, flag, strip, add, condition;
    fields >> tag >> flag >> strip >> add >> condition;
    // Header lines ("SFX F Y 35") have no condition; rules whose suffix carries flags only
    // build compounds, which this expansion does not need.
    if (condition.empty() || add.find('/') != std::string::npos) continue;
    const std::u32string flagText = DecodeUtf8(flag);
    // Expand looks flags up one character at a time, so a longer flag could never be found.
    if (flagText.size() != 1) continue;
    Rule rule;
    // A lone 0 in the file stands for an empty text.
    rule.strip = strip == "0" ? U"" : DecodeUtf8(strip);
    rule.add = add == "0" ? U"" : DecodeUtf8(add);
    rule.condition = ParseCondition(DecodeUtf8(condition));
    rules_[flagText[0]].push_back(std::move(rule));
  }
  return !rules_.empty();
}

// Yields one set per stem letter: "[^e]n" becomes "not e" followed by "n".
std::vector<AffixRules::CharSet> AffixRules::ParseCondition(const std::u32string& text) {
  std::vector<CharSet> out;
  for (size_t i = 0; i < text.size(); ++i) {
    CharSet set;
    if (text[i] == U'.') {
      set.any = true;
    } else if (text[i] == U'[') {
      size_t j = i + 1;
      if (j < text.size() && text[j] == U'^') {
        set.negated = true;
        ++j;
      }
      while (j < text.size() && text[j] != U']') set.chars.push_back(text[j++]);
      i = j;
    } else {
      set.chars.push_back(text[i]);
    }
    out.push_back(std::move(set));
  }
  return out;
}

// The condition is aligned with the end of the stem. "[^e]n" accepts Bahn but rejects machen,
// whose next-to-last letter is e.
bool AffixRules::Matches(const std::vector<CharSet>& condition, const std::u32string& stem) {
  if (condition.size() > stem.size()) return false;
  const size_t offset = stem.size() - condition.size();
  for (size_t i = 0; i < condition.size(); ++i) {
    const CharSet& set = condition[i];
    if (set.any) continue;
    const bool in = set.chars.find(stem[offset + i]) != std::u32string::npos;
    if (in == set.negated) return false;
  }
  return true;
}

// The stem itself is not added, and forms may repeat. Stripping en and adding t turns machen into
// macht.
std::vector<std::u32string> AffixRules::Expand(const std::u32string& stem, const std::u32string& flags) const {
  std::vector<std::u32string> forms;
  for (char32_t flag : flags) {
    auto it = rules_.find(flag);
    if (it == rules_.end()) continue;
    for (const Rule& rule : it->second) {
      if (!Matches(rule.condition, stem)) continue;
      if (rule.strip.size() > stem.size() || !stem.ends_with(rule.strip)) continue;
      forms.push_back(stem.substr(0, stem.size() - rule.strip.size()) + rule.add);
    }
  }
  return forms;
}

size_t AffixRules::RuleCount() const {
  size_t n = 0;
  for (const auto& [flag, list] : rules_) n += list.size();
  return n;
}

}  // namespace lettrova::levelgen
