#pragma once
// Stand-in for the advertising entry: the end-of-level interstitial. No ad is ever shown until
// advertising lands; the full manager replaces this file.
namespace Quillo {

class MyAdsManager {
 public:
  /// Whether an interstitial was shown at the end of the current level.
  static inline bool IsShowAdsFullAtEndLevel = false;

  /// Shows an interstitial when the ad rules allow one; true when it was shown (never yet).
  static bool ShowInterstitialV3() { return false; }
  /// Shows an interstitial at once, outside the end-of-level rules (nothing yet).
  static void ShowAdsInterstitialImmediate() {}
};

}  // namespace Quillo
