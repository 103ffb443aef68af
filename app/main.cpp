// Lettrova: starts the game in a window, or headless for the driver.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/Autoplay.h"
#include "app/GameStartup.h"
#include "engine/platform/App.h"

int main(int argc, char** argv) {
  engine::AppOptions options = engine::ParseAppOptions(argc, argv);
  lettrova::GameOptions game;
  std::string error;
  // Takes the arguments left in options.rest; one that the game doesn't know either ends the run
  // with exit code 2, before an App exists.
  if (!lettrova::ParseGameOptions(options.rest, game, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if ((game.autoplayLevels > 0 || game.autoplayDailyDays > 0) && !options.headless) {
    std::fprintf(stderr, "--autoplay and --autoplay-daily need --headless\n");
    return 2;
  }
  engine::App app(options);
  if (!app.Init()) return 1;
  if (!lettrova::StartGame(game)) return 1;
  // Autoplay advances the frames itself, so this branch quits and returns without reaching
  // app.Run().
  if (game.autoplayLevels > 0 || game.autoplayDailyDays > 0) {
    bool ok = true;
    if (game.autoplayLevels > 0)
      ok = lettrova::Autoplay(app, game.autoplayLevels, &std::cout,
                              game.autoplayTypes ? lettrova::AutoplayInput::Keys : lettrova::AutoplayInput::Swipe)
               .Ok();
    // ok starts true so that daily games can run alone; after a failed level run they are skipped
    // and the exit code is 1.
    if (ok && game.autoplayDailyDays > 0) ok = lettrova::AutoplayDaily(app, game.autoplayDailyDays, &std::cout).Ok();
    app.Quit();
    return ok ? 0 : 1;
  }
  return app.Run();
}
