#pragma once
// Stand-in for the advertising entry. No ad is ever shown and no video is ever ready until
// advertising lands; the full manager replaces this file with the same operations.
#include <functional>
#include <vector>

namespace engine {
class Object;
}

namespace Quillo {

class MyAdsManager {
 public:
  /// Whether an interstitial was shown at the end of the current level.
  static inline bool IsShowAdsFullAtEndLevel = false;

  static void ShowBanner() {}
  static void HideBanner() {}
  /// Whether a rewarded video is ready; with `showErrorPopup` a missing one shows "LoadAdsError".
  static bool IsRewardVideoAvailable(bool showErrorPopup) { return false; }
  /// Shows a rewarded video; exactly one of the callbacks runs when it ends (never yet: error).
  static void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onError) {
    if (onError) onError();
  }
  /// Shows a video (or uses a free offer), then runs `onSuccess` and pays `coins` from `markers`.
  static void ShowAdsAndReward(int coins, const std::vector<engine::Object*>& markers,
                               std::function<void()> onSuccess) {}
  /// Pays `coins` and flies them from `markers` into the coin display.
  static void Reward(int coins, const std::vector<engine::Object*>& markers);
  /// Shows an interstitial when the end-of-level rules allow one; true when it counted as shown.
  static bool ShowInterstitialV3() { return false; }
  static bool ShowInterstitial() { return false; }
  /// Shows an interstitial at once, outside the end-of-level rules (nothing yet).
  static void ShowAdsInterstitialImmediate() {}
  /// Hides the banner for good once ads were bought away.
  static void HideAllAdsWhenActiveUnlock() {}
};

}  // namespace Quillo
