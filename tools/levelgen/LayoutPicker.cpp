/*
 * Builds a number of random crosswords from one word list and keeps the highest-scoring one; on
 * equal scores the earlier one stays.
 */
#include "levelgen/LayoutPicker.h"

namespace lettrova::levelgen {

double LayoutScore(const Layout& layout, size_t target) {
  const double reached = target > 0 ? static_cast<double>(layout.placements.size()) / target : 0.0;
  // 8 of 8 words at a fill of 0.6 score about 1.7; 7 of 8 at the same fill score about 0.69.
  return (reached >= 1.0 ? 1.0 : 0.0) + layout.Fill() + 0.1 * reached;
}

std::optional<Layout> BestLayout(const std::vector<std::u32string>& keys, size_t target, int maxSide,
                                 size_t minWords, std::mt19937& rng, int tries) {
  std::optional<Layout> best;
  double bestScore = -1;
  for (int l = 0; l < tries; ++l) {
    auto layout = Crossword(maxSide).Build(keys, target, rng() & 1, rng);
    if (!layout || layout->placements.size() < minWords) continue;
    const double score = LayoutScore(*layout, target);
    if (score > bestScore) {
      bestScore = score;
      best = std::move(layout);
    }
  }
  return best;
}

}  // namespace lettrova::levelgen
