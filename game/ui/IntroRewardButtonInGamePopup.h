#pragma once
// Stand-in for the reward-button introduction ("IntroRewardButtonInGamePopup"): whether it has been shown, kept for
// this run only. The full popup, which stores the flag, replaces this file.
namespace Quillo {

class IntroRewardButtonInGamePopup {
 public:
  /// False until the feature lands: its buttons and popups stay hidden from players.
  static constexpr bool IsBuilt = false;
  /// Whether the popup has been shown.
  static bool IsShowed() { return isShowed_; }
  static void SetShowed(bool shown) { isShowed_ = shown; }

 private:
  static inline bool isShowed_ = false;
};

}  // namespace Quillo
