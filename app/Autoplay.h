#pragma once
// The headless player: plays levels as a person would, swiping every board word on the wheel
// and taking the dialogs that come up, and reports what it did.
#include <iosfwd>
#include <string>

namespace engine {
class App;
}

namespace lettrova {

/// What an autoplay run did.
struct AutoplayResult {
  int levelsCompleted = 0;
  int wordsSwiped = 0;
  int coins = 0;
  int gamePoints = 0;
  double seconds = 0;
  /// Empty on success; else the level number and why it could not be finished.
  std::string error;
  bool Ok() const { return error.empty(); }
};

/// How the headless player spells its words: swiping on the wheel, or typing them (lower case,
/// one key a frame, then Enter) through the keyboard path.
enum class AutoplayInput { Swipe, Keys };

/// Plays `levels` levels from where the player stands on the started game in `app`, writing one
/// line per level and a summary to `out` (may be null).
AutoplayResult Autoplay(engine::App& app, int levels, std::ostream* out, AutoplayInput input = AutoplayInput::Swipe);

/// What a daily-game autoplay run did.
struct DailyAutoplayResult {
  int daysPlayed = 0;
  int wordsSwiped = 0;
  /// Levels played first so that the daily game opens.
  int levelsPlayed = 0;
  double seconds = 0;
  /// Empty on success; else the day, its level index and why it could not be won.
  std::string error;
  bool Ok() const { return error.empty(); }
};

/// Plays the daily game on `days` days in a row on the started game in `app` (headless): levels
/// first until the daily game opens, then each day today's daily level to its win popup and its
/// reward, then the game clock on to the next local midnight. One line per day and a summary.
DailyAutoplayResult AutoplayDaily(engine::App& app, int days, std::ostream* out);

}  // namespace lettrova
