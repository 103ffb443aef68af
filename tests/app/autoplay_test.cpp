// The headless player over a new player's first 50 levels, then a restart: the saved progress,
// coins and points are what the run ended with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <tuple>

#include "app/Autoplay.h"
#include "app/GameStartup.h"
#include "engine/platform/App.h"
#include "game/puzzle/controller/GameController.h"

namespace fs = std::filesystem;

// Plays whole levels through Autoplay on headless apps and compares its result with what
// GameController holds. One test relaunches on the same directory to prove that progress survives,
// another plays two new players with different input and compares their ends, and two check the
// command line options alone. An app has to be initialised and the game started before Autoplay
// runs, and GameController is read only while an app is alive.
TEST(Autoplay, ANewPlayerPlaysFiftyLevelsAndARestartKeepsEverything) {
  const fs::path dir = fs::temp_directory_path() / ("lettrova-autoplay-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Each launch uses the same directory, which is how a later app finds the earlier one's
  // progress. The checks inside are EXPECT because ASSERT cannot be used in a lambda that returns
  // a value.
  auto launch = [&] {
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    auto app = std::make_unique<engine::App>(o);
    EXPECT_TRUE(app->Init());
    EXPECT_TRUE(lettrova::StartGame({}));
    return app;
  };

  auto app = launch();
  std::ostringstream out;
  const lettrova::AutoplayResult r = lettrova::Autoplay(*app, 50, &out);
  ASSERT_TRUE(r.Ok()) << r.error << "\n" << out.str();
  EXPECT_EQ(r.levelsCompleted, 50);
  EXPECT_GE(r.wordsSwiped, 100);
  EXPECT_GT(r.coins, 500);  // coin cells and level rewards over the start balance
  EXPECT_GT(r.gamePoints, 0);
  EXPECT_NE(out.str().find("level 50: "), std::string::npos);
  EXPECT_NE(out.str().find("autoplay: 50 levels completed"), std::string::npos);
  // Taken before the app goes, to be compared again after the restart.
  const int words = Quillo::GameController::CountPointMainAndBonusWordInGame();
  EXPECT_GE(words, r.wordsSwiped);  // coin cells add word points too
  // The first app is quit and destroyed before the second starts, so the two never share the
  // directory.
  app->Quit();
  app.reset();

  app = launch();
  app->Advance(2.5);  // through the loading scene
  const Quillo::GameController* gc = Quillo::GameController::Instance();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->LastCompletedLevelNumber, 50);
  EXPECT_EQ(gc->Coins(), r.coins);
  EXPECT_EQ(gc->GamePoints, r.gamePoints);
  EXPECT_EQ(Quillo::GameController::CountPointMainAndBonusWordInGame(), words);

  // The restarted player goes on where they stopped.
  const lettrova::AutoplayResult more = lettrova::Autoplay(*app, 2, nullptr);
  EXPECT_TRUE(more.Ok()) << more.error;
  // 50 saved levels plus the 2 just played; the run below adds one more for 53.
  EXPECT_EQ(Quillo::GameController::Instance()->LastCompletedLevelNumber, 52);
  app->Quit();
  app.reset();

  // Started as the command line starts it, with the loading scene still running.
  app = launch();
  // No Advance comes first, so Autoplay itself has to get past the loading scene.
  const lettrova::AutoplayResult fromStart = lettrova::Autoplay(*app, 1, nullptr);
  EXPECT_TRUE(fromStart.Ok()) << fromStart.error;
  EXPECT_EQ(Quillo::GameController::Instance()->LastCompletedLevelNumber, 53);
  app.reset();
  fs::remove_all(dir);
}

TEST(Autoplay, TheOptionTakesAPositiveLevelCount) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    int levels;
  };
  // Leaving the option out is valid and means 0 levels, while an explicit 0 is refused.
  for (const Case& c : {Case{{"--autoplay", "50"}, true, 50}, Case{{}, true, 0}, Case{{"--autoplay"}, false, 0},
                        Case{{"--autoplay", "0"}, false, 0}, Case{{"--autoplay", "x7"}, false, 0}}) {
    std::vector<std::string> args = c.args;
    lettrova::GameOptions options;
    std::string error;
    EXPECT_EQ(lettrova::ParseGameOptions(args, options, &error), c.ok) << error;
    if (c.ok) EXPECT_EQ(options.autoplayLevels, c.levels);
  }
}

// A new player's first 50 levels, the first-level tutorial included, played by keyboard alone end
// with the coins, points and progress that swiping them gives.
TEST(Autoplay, TypingFiftyLevelsEndsAsSwipingThem) {
  // The order matters: the braces that fill an End below go by position, and all five fields are
  // ints, so a swap would still compile.
  struct End {
    int levels, words, coins, points, last;
  };
  auto play = [](lettrova::AutoplayInput input) {
    const fs::path dir = fs::temp_directory_path() / ("lettrova-autoplay-keys-" + std::to_string(::getpid()));
    // Both runs use the same path, so clearing it makes the second player as new as the first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    End end{};
    {
      // The inner block destroys the app before its directory is removed; the controller's last
      // level is copied out while the app still lives.
      engine::App app(o);
      EXPECT_TRUE(app.Init());
      EXPECT_TRUE(lettrova::StartGame({}));
      const lettrova::AutoplayResult r = lettrova::Autoplay(app, 50, nullptr, input);
      EXPECT_TRUE(r.Ok()) << r.error;
      end = {r.levelsCompleted, r.wordsSwiped, r.coins, r.gamePoints,
             Quillo::GameController::Instance()->LastCompletedLevelNumber};
    }
    fs::remove_all(dir);
    return end;
  };
  const End typed = play(lettrova::AutoplayInput::Keys);
  const End swiped = play(lettrova::AutoplayInput::Swipe);
  EXPECT_EQ(typed.levels, 50);
  EXPECT_EQ(typed.last, 50);
  // The swiped run is the yardstick for words, coins and points; only the level numbers are
  // checked against a fixed 50.
  EXPECT_EQ(typed.words, swiped.words);
  EXPECT_EQ(typed.coins, swiped.coins);
  EXPECT_EQ(typed.points, swiped.points);
}

TEST(Autoplay, TheInputOptionIsSwipeOrKeys) {
  for (const auto& [value, ok, keys] : {std::tuple{"keys", true, true}, std::tuple{"swipe", true, false},
                                        std::tuple{"mouse", false, false}}) {
    std::vector<std::string> args{"--autoplay", "3", "--autoplay-input", value};
    lettrova::GameOptions options;
    std::string error;
    EXPECT_EQ(lettrova::ParseGameOptions(args, options, &error), ok) << value << ": " << error;
    // The flag is true for "keys" and false for "swipe"; after the refused "mouse" it is not
    // looked at.
    if (ok) EXPECT_EQ(options.autoplayTypes, keys) << value;
  }
}
