/*
 * Moves the window's placement between the preference store and the screen. Loading starts from
 * the defaults and replaces size, position and fullscreen separately, so one bad value does not
 * discard the others. FitToScreens then adapts the result to the screens present, which loading
 * does not check.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {
const char* const kX = "Desktop_Window_X";
const char* const kY = "Desktop_Window_Y";
const char* const kWidth = "Desktop_Window_Width";
const char* const kHeight = "Desktop_Window_Height";
const char* const kFullscreen = "Desktop_Window_Fullscreen";

constexpr int kMinSize = 200, kMaxSize = 16384;
constexpr int kMaxCoordinate = 1 << 20;  // beyond any arrangement of real screens
constexpr int kTitleBar = 40;            // the strip that must stay on a screen to grab the window

// The ranges are half-open, so 0..100 and 100..200 only touch and do not overlap.
bool Overlaps(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }
}  // namespace

WindowPlacement LoadWindowPlacement(const Prefs& prefs, const WindowPlacement& defaults) {
  WindowPlacement p = defaults;
  if (prefs.HasKey(kWidth) || prefs.HasKey(kHeight)) {
    // A missing key reads as -1 and fails the range check, so width and height are taken together
    // or not at all.
    const int w = prefs.GetInt(kWidth, -1), h = prefs.GetInt(kHeight, -1);
    if (w >= kMinSize && w <= kMaxSize && h >= kMinSize && h <= kMaxSize) {
      p.width = w;
      p.height = h;
    } else {
      Log::Warning("[Window] Stored window size " + std::to_string(w) + "x" + std::to_string(h) +
                   " is not usable; opening at " + std::to_string(p.width) + "x" + std::to_string(p.height));
    }
  }
  if (prefs.HasKey(kX) && prefs.HasKey(kY)) {
    const int x = prefs.GetInt(kX, INT_MIN), y = prefs.GetInt(kY, INT_MIN);
    if (std::abs(x) <= kMaxCoordinate && std::abs(y) <= kMaxCoordinate) {
      p.hasPosition = true;
      p.x = x;
      p.y = y;
    } else {
      Log::Warning("[Window] Stored window position is not usable; opening centred");
    }
  }
  if (prefs.HasKey(kFullscreen)) p.fullscreen = prefs.GetInt(kFullscreen, 0) == 1;
  return p;
}

void SaveWindowPlacement(Prefs& prefs, const WindowPlacement& p) {
  prefs.SetInt(kWidth, p.width);
  prefs.SetInt(kHeight, p.height);
  if (p.hasPosition) {
    prefs.SetInt(kX, p.x);
    prefs.SetInt(kY, p.y);
  } else {
    // Old coordinates would otherwise be loaded next time as if they belonged to this placement.
    prefs.DeleteKey(kX);
    prefs.DeleteKey(kY);
  }
  prefs.SetInt(kFullscreen, p.fullscreen ? 1 : 0);
  prefs.Flush();
}

WindowPlacement FitToScreens(WindowPlacement p, const std::vector<ScreenArea>& screens) {
  if (screens.empty()) return p;
  const ScreenArea* home = &screens.front();
  if (p.hasPosition) {
    const ScreenArea* holder = nullptr;
    for (const ScreenArea& s : screens)
      if (Overlaps(p.x, p.x + p.width, s.x, s.x + s.width) && p.y >= s.y && p.y + kTitleBar <= s.y + s.height) {
        holder = &s;
        break;
      }
    if (holder) {
      home = holder;
    } else {
      p.hasPosition = false;
      Log::Info("[Window] The last window position is off every screen; opening centred");
    }
  }
  // std::clamp needs its lower bound no higher than the upper, so the 200 minimum gives way on a
  // smaller screen.
  p.width = std::clamp(p.width, std::min(kMinSize, home->width), std::max(home->width, 1));
  p.height = std::clamp(p.height, std::min(kMinSize, home->height), std::max(home->height, 1));
  if (p.hasPosition) {
    // Uses the fitted size: at x = 1700, a 540-wide window on a 1920-wide screen at 0 moves to
    // 1380.
    p.x = std::clamp(p.x, home->x, home->x + home->width - p.width);
    p.y = std::clamp(p.y, home->y, home->y + home->height - p.height);
  }
  return p;
}

}  // namespace engine
