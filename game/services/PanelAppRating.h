#pragma once
// Stand-in for the rating panel: whether it may be offered now. The full panel replaces this file.

namespace Quillo {

class PanelAppRating {
 public:
  /// Rating and sharing have no panel or sheet yet: their buttons stay hidden.
  static constexpr bool IsBuilt = false;
  /// Whether the rating panel may show (never until rating exists).
  static bool CanShowRate() { return false; }
  /// Completed-level count at which the panel was last evaluated (0: never); kept for the run.
  static inline int LastEvaluatedLevel = 0;
};

}  // namespace Quillo
