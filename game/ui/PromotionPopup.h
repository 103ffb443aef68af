#pragma once
// Stand-in for the promotion popup ("PromotionPopupVerB"): the state the promotion timer reads
// and resets. The full popup replaces this file.
namespace Quillo {

class PromotionPopup {
 public:
  /// False until the feature lands: its buttons and popups stay hidden from players.
  static constexpr bool IsBuilt = false;
  /// Ads shown since the promotion data was last reset (none counted yet).
  static int CountAdsShown() { return 0; }
  /// Starts the promotion data afresh (nothing yet).
  static void ResetData() {}
  /// Clears the first-time flag of the promotion (nothing yet).
  static void ClearFirstTime() {}
};

}  // namespace Quillo
