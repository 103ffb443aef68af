// lettrova_monkey [--events N] [--seed S] [--data-dir DIR] [--trace]: random input on the headless game;
// exit code 1 when an invariant broke or a command hung.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "tools/monkey/Monkey.h"

int main(int argc, char** argv) {
  lettrova::MonkeyOptions options;
  std::string dataDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The only option without a value, so it is handled before the check for one.
    if (arg == "--trace") {
      options.trace = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n", arg.c_str());
      return 2;
    }
    const char* value = argv[++i];
    if (arg == "--events") options.events = std::strtoll(value, nullptr, 10);
    else if (arg == "--seed") options.seed = std::strtoull(value, nullptr, 10);
    else if (arg == "--data-dir") dataDir = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  // strtoll gives 0 for text that is not a number, so "--events abc" is refused here too.
  if (options.events <= 0) {
    std::fprintf(stderr, "--events needs a positive number\n");
    return 2;
  }
  const bool ownDir = dataDir.empty();
  // The process id keeps the folders of runs at the same time apart.
  if (ownDir) dataDir = (std::filesystem::temp_directory_path() / ("lettrova-monkey-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dataDir);

  // Called again after each quit with the same dataDir, so a restarted game finds what the
  // previous one saved. A null return is recorded as a failed start, which leads to exit code 1.
  auto launch = [&]() -> std::unique_ptr<engine::App> {
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dataDir;
    o.seedGiven = true;
    o.seed = options.seed;
    auto app = std::make_unique<engine::App>(o);
    if (!app->Init()) return nullptr;
    engine::Log::SetEcho(false);  // the game's lines stay in its log file; stdout tells the run
    if (!lettrova::StartGame({})) return nullptr;
    return app;
  };
  const lettrova::MonkeyResult result = lettrova::RunMonkey(launch, options, &std::cout);
  // Run has already destroyed the game at this point, so its folder is no longer in use. A folder
  // given with --data-dir is kept.
  if (ownDir) std::filesystem::remove_all(dataDir);
  return result.Ok() ? 0 : 1;
}
