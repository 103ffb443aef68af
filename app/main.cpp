// Lettrova: starts the game in a window, or headless for the driver.
#include <cstdio>
#include <string>

#include "app/GameStartup.h"
#include "engine/platform/App.h"

int main(int argc, char** argv) {
  engine::AppOptions options = engine::ParseAppOptions(argc, argv);
  lettrova::GameOptions game;
  std::string error;
  if (!lettrova::ParseGameOptions(options.rest, game, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  engine::App app(options);
  if (!app.Init()) return 1;
  if (!lettrova::StartGame(game)) return 1;
  return app.Run();
}
