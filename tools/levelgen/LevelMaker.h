#pragma once
// Makes one level from a plan and a base word: picks the words, lays out the crossword,
// shuffles the wheel and places coin cells.
#include <cstdint>
#include <optional>
#include <string>

#include "content/LevelFile.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/WordIndex.h"

namespace lettrova::levelgen {

/// A made level and how compact its board is.
struct MadeLevel {
  content::LevelFile file;
  double fill = 0;
};

/// Builds levels from the board words.
class LevelMaker {
 public:
  explicit LevelMaker(const WordIndex& index) : index_(index) {}

  /// Makes the level `id` around board word `base`; the same seed always gives the same level.
  /// Returns nothing when no board meeting `shape` could be built.
  std::optional<MadeLevel> Make(const std::string& id, int base, const LevelShape& shape, uint64_t seed) const;

 private:
  const WordIndex& index_;
};

}  // namespace lettrova::levelgen
