// The window's place survives a restart through the preference store, broken stored values give
// the defaults with a log line, and a place on a screen that is gone is not used.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace {

// Sets only the size; the position and the flags keep the initial values of WindowPlacement.
WindowPlacement Defaults() {
  WindowPlacement d;
  d.width = 540;
  d.height = 960;
  return d;
}

TEST(WindowPlacement, TheLastPlaceComesBackAfterARestart) {
  // The process id keeps parallel runs apart, and removing leftovers makes the "nothing stored
  // yet" check hold.
  const auto path = std::filesystem::temp_directory_path() / ("lettrova-window-" + std::to_string(::getpid()));
  std::filesystem::remove_all(path);
  // The negative y must come back unchanged: loading does not fit the place to the screens, which
  // is the job of FitToScreens.
  WindowPlacement closed{true, 1290, -20, 700, 1100, true};
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open((path / "prefs.sqlite").string()));
    EXPECT_EQ(LoadWindowPlacement(prefs, Defaults()), Defaults()) << "nothing stored yet";
    SaveWindowPlacement(prefs, closed);
  }
  Prefs reopened;
  ASSERT_TRUE(reopened.Open((path / "prefs.sqlite").string()));
  EXPECT_EQ(LoadWindowPlacement(reopened, Defaults()), closed);
  std::filesystem::remove_all(path);
}

TEST(WindowPlacement, BrokenStoredValuesGiveTheDefaultsWithALogLine) {
  struct Case {
    const char* what;
    std::function<void(Prefs&)> store;
    WindowPlacement expected;
  };
  WindowPlacement sized = Defaults();
  sized.width = 800;
  sized.height = 600;
  // A bad half spoils its pair: with the width stored as "big", the usable height 900 is dropped
  // too and 540 x 960 comes back, not 540 x 900.
  const Case cases[] = {
      {"a tiny size", [](Prefs& p) { p.SetInt("Desktop_Window_Width", 12), p.SetInt("Desktop_Window_Height", 9); },
       Defaults()},
      {"a size stored as text", [](Prefs& p) { p.SetString("Desktop_Window_Width", "big"), p.SetInt("Desktop_Window_Height", 900); },
       Defaults()},
      {"a position far off", [](Prefs& p) { p.SetInt("Desktop_Window_X", 2'000'000'000), p.SetInt("Desktop_Window_Y", 0); },
       Defaults()},
  };
  for (const Case& c : cases) {
    // A new store for each case keeps the keys of one case out of the next.
    Prefs prefs;
    c.store(prefs);
    Log::Capture capture;
    EXPECT_EQ(LoadWindowPlacement(prefs, Defaults()), c.expected) << c.what;
    EXPECT_TRUE(capture.Contains("[Window]")) << c.what;
  }
}

TEST(WindowPlacement, FitsThePlaceToTheScreensThatAreThere) {
  // Side by side: the second screen spans x from 1920 to 3200 and is 1024 high.
  const std::vector<ScreenArea> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowPlacement in, out;
  };
  // A place that cannot be used only loses its leading flag; its numbers stay. x = 3500 lies
  // beyond 3200, so the flag is cleared. The window 1400 high is cut to 1024 and moved from y =
  // 100 to 0 so that it fits.
  const Case cases[] = {
      {"on the first screen", {true, 100, 50, 540, 960, false}, {true, 100, 50, 540, 960, false}},
      {"on the second screen", {true, 2000, 10, 540, 960, false}, {true, 2000, 10, 540, 960, false}},
      {"on a screen that was unplugged", {true, 3500, 200, 540, 960, false}, {false, 3500, 200, 540, 960, false}},
      {"title bar above the screen", {true, 100, -300, 540, 960, false}, {false, 100, -300, 540, 960, false}},
      {"taller than its screen", {true, 2000, 100, 540, 1400, false}, {true, 2000, 0, 540, 1024, false}},
      {"never placed", {false, 0, 0, 540, 960, true}, {false, 0, 0, 540, 960, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitToScreens(c.in, screens), c.out) << c.what;
  EXPECT_EQ(FitToScreens(cases[0].in, {}), cases[0].in) << "no screens known: unchanged";
}

}  // namespace
