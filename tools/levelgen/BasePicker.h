#pragma once
// Chooses the base word (the wheel) of each level so that wheels repeat as seldom as possible
// and common words come first.
#include <cstdint>
#include <vector>

#include "levelgen/LevelPlan.h"
#include "levelgen/WordIndex.h"

namespace lettrova::levelgen {

/// Hands out base words level by level; call in level order for a repeatable result.
class BasePicker {
 public:
  /// Works over the words of `index`; `seed` varies the choice among equally good words.
  BasePicker(const WordIndex& index, uint32_t seed);

  /// A base word for the level at `position` (least used wheel first, then the more common
  /// word; a wheel comes back only after kMinGap levels), or -1 when none fits `shape`.
  int Pick(const LevelShape& shape, int position, uint32_t salt);

  /// Levels between two uses of the same wheel, where the word pool allows.
  static constexpr int kMinGap = 500;

 private:
  const WordIndex& index_;
  uint32_t seed_;
  std::vector<int> wheelOf_;  // word index → id of its sorted letters
  std::vector<int> uses_;     // wheel id → levels built on it
  std::vector<int> lastUse_;  // wheel id → position of its latest level
};

}  // namespace lettrova::levelgen
