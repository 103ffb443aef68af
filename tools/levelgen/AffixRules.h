#pragma once
// Suffix rules of a Hunspell affix file, enough to expand a dictionary stem into its inflected
// forms (used to find the lemma of an inflected word).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lettrova::levelgen {

/// The "SFX" rules of an affix file, by flag.
class AffixRules {
 public:
  /// Reads the suffix rules of a UTF-8 affix file; false when it cannot be read.
  bool Load(const std::filesystem::path& affFile);

  /// The forms `stem` takes with the suffix flags in `flags` (the stem itself not included).
  std::vector<std::u32string> Expand(const std::u32string& stem, const std::u32string& flags) const;

  /// Number of suffix rules read.
  size_t RuleCount() const;

 private:
  struct CharSet {
    bool any = false;
    bool negated = false;
    std::u32string chars;
  };
  struct Rule {
    std::u32string strip;
    std::u32string add;
    std::vector<CharSet> condition;  // matched against the end of the stem
  };
  static std::vector<CharSet> ParseCondition(const std::u32string& text);
  static bool Matches(const std::vector<CharSet>& condition, const std::u32string& stem);

  std::map<char32_t, std::vector<Rule>> rules_;
};

}  // namespace lettrova::levelgen
