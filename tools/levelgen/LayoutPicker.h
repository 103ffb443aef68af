#pragma once
// Picks the best of several crossword layouts of one word list: the rule the level maker uses
// for every grid level, and the `--layout-sets` mode for given word sets.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "levelgen/Crossword.h"

namespace lettrova::levelgen {

/// Crossword layouts tried per word list.
inline constexpr int kLayoutsPerChoice = 12;
/// Word lists tried per level; the search stops early at a score of `kGoodEnoughScore`.
inline constexpr int kSelections = 24;
/// Every word placed and a dense board.
inline constexpr double kGoodEnoughScore = 1.70;

/// How good a layout of `target` wanted words is: reaching every word counts most, then the
/// share of filled cells, then the share of words reached.
double LayoutScore(const Layout& layout, size_t target);

/// The best of `tries` layouts of `keys` (the first `target` words wanted, the rest spares, the
/// first word laid first) within `maxSide`; layouts with fewer than `minWords` words do not
/// count. Nothing when none qualifies.
std::optional<Layout> BestLayout(const std::vector<std::u32string>& keys, size_t target, int maxSide,
                                 size_t minWords, std::mt19937& rng, int tries = kLayoutsPerChoice);

}  // namespace lettrova::levelgen
