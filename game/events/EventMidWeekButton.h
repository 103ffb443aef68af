#pragma once
// Stand-in for the mid-week event button: what the level start and the end of a level ask of the
// mid-week event. It is never active until the event lands; the full button replaces this file.
#include <functional>

namespace Quillo {

class EventMidWeekButton {
 public:
  /// Set when the level was started from the mid-week event popup.
  static inline bool IsOpenGameFromThisPopup = false;

  /// Whether the mid-week event runs today (never yet).
  static bool IsActive() { return false; }
  /// Whether today's mid-week goal is reached.
  static bool IsComplete() { return false; }
  /// Whether the mid-week popup was shown at a level start today.
  static bool IsShowPopup() { return isShowPopup_; }
  static void SetShowPopup(bool shown) { isShowPopup_ = shown; }
  /// Points collected in the current level.
  static int CountPointInLevel() { return countPointInLevel_; }
  static void SetCountPointInLevel(int points) { countPointInLevel_ = points; }
  /// Whether the player has reached the mid-week event's first level (never yet).
  static bool IsReachLevel() { return false; }
  /// Points collected towards the mid-week goal (none yet).
  static int CountPoint() { return 0; }
  /// Points the mid-week goal needs.
  static int MaxPointToComplete() { return 100; }
  /// The mid-week check at the end of a level; `done` runs once its popup has closed (at once now).
  static void CheckEndGame(const std::function<void()>& done) {
    if (done) done();
  }

 private:
  static inline bool isShowPopup_ = false;
  static inline int countPointInLevel_ = 0;
};

}  // namespace Quillo
