// Lettrova: starts the game in a window, or headless for the driver.
#include <cstdio>

#include "app/PlaceholderScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"

int main(int argc, char** argv) {
  engine::AppOptions options = engine::ParseAppOptions(argc, argv);
  if (!options.rest.empty()) {
    std::fprintf(stderr, "Unknown option: %s\n", options.rest.front().c_str());
    return 2;
  }
  engine::App app(options);
  if (!app.Init()) return 1;
  lettrova::RegisterPlaceholderScene();
  engine::SceneManager::Load("Placeholder");
  return app.Run();
}
