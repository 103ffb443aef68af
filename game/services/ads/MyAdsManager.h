#pragma once
// The game's single entry to advertising: asks for consent once, starts the ad network, shows
// the banner on tall screens, decides when a full-screen ad follows a completed level (with its
// cool-down), counts rewarded videos for analytics and pays coins for them. A player who bought
// the ad-free product sees no banner and no full-screen ad; rewarded videos stay available.
// The manager lives for the whole run and survives scene changes.
#include <functional>
#include <string>
#include <vector>

#include "game/framework/SingletonBehaviour.h"

namespace engine {
class Object;
class Scene;
}

namespace Quillo {

class MyAdsManager : public Vesk::SingletonBehaviour<MyAdsManager> {
  ENGINE_COMPONENT(MyAdsManager)
 public:
  /// Height over width from which the banner is shown.
  static constexpr float kBannerMinRatio = 1.7f;
  static constexpr const char* kPopupLoadAdsError = "LoadAdsError";

  /// Whether an interstitial was shown at the end of the current level.
  static inline bool IsShowAdsFullAtEndLevel = false;

  /// A full-screen ad has been shown (or counted as shown) in this run.
  bool isFirstShowAds = false;
  /// The cool-down since the last full-screen ad has run out.
  bool canShowAds = true;
  /// Set once the ad network has started.
  bool isReady = false;

  /// The outcome of the last interstitial request ("none", "shown", "closed", "not_loaded",
  /// "ads_removed", "skipped") and of the last rewarded video ("none", "showing", "success",
  /// "closed_early", "not_ready").
  std::string lastInterstitial = "none";
  std::string lastRewarded = "none";
  /// Full-screen ads counted in this run.
  int countInterstitials = 0;

  /// Builds the manager's object (with its ad layer) in `scene`'s builder; a second one (the
  /// scene built again) removes itself as it wakes.
  static MyAdsManager* Build(engine::Scene& scene);

  static void ShowBanner();
  static void HideBanner();
  /// Whether a rewarded video is ready; with `showErrorPopup` a missing one shows "LoadAdsError".
  static bool IsRewardVideoAvailable(bool showErrorPopup);
  /// Shows a rewarded video; exactly one of the callbacks runs when it ends.
  static void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onError);
  /// Shows a video (or uses a free offer), then runs `onSuccess` and pays `coins` from `markers`.
  static void ShowAdsAndReward(int coins, const std::vector<engine::Object*>& markers,
                               std::function<void()> onSuccess);
  /// Pays `coins` and flies them from `markers` into the coin display.
  static void Reward(int coins, const std::vector<engine::Object*>& markers);
  /// The end-of-level rule: every third level opens the cool-down, then ShowInterstitial.
  static bool ShowInterstitialV3();
  /// Shows an interstitial when the rules allow one; true when it counted as shown.
  static bool ShowInterstitial();
  /// Shows an interstitial at once, outside the end-of-level rules, unless ads are removed.
  static void ShowAdsInterstitialImmediate();
  /// Hides the banner for good once ads were bought away.
  static void HideAllAdsWhenActiveUnlock();

  /// The first level whose completion may show a full-screen ad (6, or 11 in mode B).
  static int MaxLevelToStartShowAds();
  /// Seconds of the cool-down after a full-screen ad (120, or 180 in mode B).
  static float MaxToShowAds();
  /// Seconds left of the running cool-down (0 when none runs).
  float CoolDownLeft() const { return coolDownRunning_ ? coolDownLeft_ : 0; }
  /// Whether the screen is tall enough for the banner.
  static bool IsTallScreen();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnNetworkStarted();
  void RestartCoolDown();

  bool coolDownRunning_ = false;
  bool wasTall_ = false;
  float coolDownLeft_ = 0;
};

}  // namespace Quillo
