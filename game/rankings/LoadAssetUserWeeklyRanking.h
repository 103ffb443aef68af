#pragma once
// Stand-in for the weekly ranking data: what the game controller asks of it after a level and
// for the weekly points. It is never reached until the ranking lands; the full class replaces
// this file.
namespace Quillo {

class LoadAssetUserWeeklyRanking {
 public:
  /// Whether the player has reached the weekly ranking (never yet).
  static bool IsReachLevel() { return false; }
  /// Whether the weekly ranking is running and reached (never yet).
  static bool IsActiveAndReached() { return false; }
  /// Starts or ends the week's ranking as the calendar says (nothing yet).
  static void CheckWeeklyRanking() {}
  /// Moves the player in the weekly ranking after a level (nothing yet).
  static void UpdateMyRank() {}
  /// The player's points in this week's record (0 without a record).
  static int MyPoints() { return 0; }
  /// Stores the player's points in this week's record (nothing yet).
  static void SetMyPoints(int points) {}
};

}  // namespace Quillo
