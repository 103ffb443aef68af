#pragma once
// Stand-in for the Thursday event button: its level counter and the level-start popup rule. It is
// never active until the event lands; the full button replaces this file.
namespace Quillo {

class EventThursdayButton {
 public:
  /// Whether the Thursday event runs today (never yet).
  static bool IsActive() { return false; }
  /// Whether the Thursday goal is reached.
  static bool IsComplete() { return false; }
  /// Whether the player has reached the event for the end-of-level popup.
  static bool IsReachLevelAtEndGame() { return false; }
  /// Whether the Thursday popup was shown at a level start today.
  static bool IsShowPopup() { return isShowPopup_; }
  static void SetShowPopup(bool shown) { isShowPopup_ = shown; }
  /// Levels completed for the event.
  static int CountLevelComplete() { return countLevelComplete_; }
  static void SetCountLevelComplete(int count) { countLevelComplete_ = count; }
  /// Whether the completed levels have earned the reward.
  static bool HasReward() { return false; }
  /// Marks the event complete (nothing yet).
  static void SetComplete() {}

 private:
  static inline bool isShowPopup_ = false;
  static inline int countLevelComplete_ = 0;
};

}  // namespace Quillo
