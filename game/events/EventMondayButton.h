#pragma once
// Stand-in for the Monday event button: what the level start and the end of a level ask of the
// Monday event. It is never active until the event lands; the full button replaces this file.
#include <functional>
#include <string>

namespace Quillo {

class EventMondayButton {
 public:
  /// Set when the level was started from the Monday event popup.
  static inline bool IsOpenGameFromThisPopup = false;

  /// Whether the Monday event runs today (never yet).
  static bool IsActive() { return false; }
  /// Whether today's Monday goal is reached.
  static bool IsComplete() { return false; }
  /// Whether the player has reached the Monday event's first level.
  static bool IsReachLevel() { return false; }
  /// Whether the Monday popup was shown at a level start today.
  static bool IsShowPopup() { return isShowPopup_; }
  static void SetShowPopup(bool shown) { isShowPopup_ = shown; }
  /// Hands the level's letters to the event, which picks its special letter (nothing yet).
  static void SetLetterToFind(const std::string& letters) {}
  /// The letter the Monday event collects, as UTF-8 (none yet).
  static std::string SpecialLetter() { return ""; }
  /// Points collected in the current level.
  static int CountPointInLevel() { return countPointInLevel_; }
  static void SetCountPointInLevel(int points) { countPointInLevel_ = points; }
  /// Points collected towards today's Monday goal of 100 (none yet).
  static int CountPoint() { return 0; }
  /// The Monday check at the end of a level; `done` runs once its popup has closed (at once now).
  static void CheckEndGame(const std::function<void()>& done) {
    if (done) done();
  }

 private:
  static inline bool isShowPopup_ = false;
  static inline int countPointInLevel_ = 0;
};

}  // namespace Quillo
