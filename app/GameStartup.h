#pragma once
// The game's start-up wiring, shared by main.cpp and the app tests: the game's own command-line
// options, the scenes, the driver commands and the remote configuration.
#include <string>
#include <vector>

namespace lettrova {

/// What the game's own options ask for.
struct GameOptions {
  /// The scene loaded at start ("--scene NAME"): the loading scene, which opens "Main_Grid".
  std::string scene = "Loading";
  /// Levels the headless player plays ("--autoplay N"); 0: the player plays.
  int autoplayLevels = 0;
  /// Days of the daily game the headless player plays after those levels ("--autoplay-daily N").
  int autoplayDailyDays = 0;
  /// The daily game's variant for this run ("--daily-variant A|B": 0 or 1); -1: as built.
  int dailyVariant = -1;
  /// How the headless player spells words ("--autoplay-input swipe|keys").
  bool autoplayTypes = false;
};

/// Takes "--scene NAME", "--autoplay N" (N > 0), "--autoplay-input swipe|keys", "--remote-config URL",
/// "--time-server URL", "--services ok|fail", "--analytics-url URL", "--ads FILL" and "--ads-value MICROS"
/// out of `args` (the
/// service settings are applied at once); false with `error` set when an option lacks its value
/// or `args` keeps an unknown option.
bool ParseGameOptions(std::vector<std::string>& args, GameOptions& options, std::string* error);

/// Registers every scene of the game ("Main_Grid" and "Placeholder").
void RegisterGameScenes();
/// Registers the game's driver commands (state, start_level, complete_level, swipe, config,
/// analytics).
void RegisterGameDriverCommands();
/// Starts the remote configuration: the values of the last good fetch are put in force now, and
/// a new fetch starts (its values apply from the next start of the game scene).
void StartRemoteConfig();
/// Creates the services core, the analytics wrapper and the push wrapper on their hidden objects;
/// the core starts the service suite on the first frame and announces when it is ready.
void StartServices();

/// All of the above, then loads `options.scene`; false (logged) when no scene has that name.
bool StartGame(const GameOptions& options);

}  // namespace lettrova
