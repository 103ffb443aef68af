#pragma once
// Stand-in for the Tuesday event button: the letters it collects from levels and its end-of-level
// check. It is never active until the event lands; the full button replaces this file.
#include <functional>
#include <string>

namespace Quillo {

class EventTuesdayButton {
 public:
  /// Whether the Tuesday event runs today and the player has reached it (never yet).
  static bool IsActiveAndReached() { return false; }
  /// Whether it runs, is not complete and is reached for the end-of-level popup (never yet).
  static bool IsActiveNotCompleteAndReachedAtEndGame() { return false; }
  /// The letters of the alphabet collected so far, upper case (none yet).
  static std::string CollectedLetters() { return ""; }
  /// Forgets the letters collected in the current level (nothing yet).
  static void ResetNewLetters() {}
  /// Collects the completed level's letters (nothing yet).
  static void UpdateLetters(const std::string& letters) {}
  /// The Tuesday check at the end of a level; `done` runs once its popup has closed (at once now).
  static void CheckEndGame(const std::function<void()>& done) {
    if (done) done();
  }
};

}  // namespace Quillo
