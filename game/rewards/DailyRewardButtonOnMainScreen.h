#pragma once
// Stand-in for the daily-reward button: the flag the new-day handling clears. The full button
// replaces this file.
namespace Quillo {

class DailyRewardButtonOnMainScreen {
 public:
  /// False until the feature lands: its buttons and popups stay hidden from players.
  static constexpr bool IsBuilt = false;
  /// Whether the daily reward popup was already shown for the current day.
  static inline bool IsShowPopupDailyReward = false;
};

}  // namespace Quillo
