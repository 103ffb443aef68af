#pragma once
// Where the desktop window opens: the size, position and fullscreen state it had when it was
// last closed, kept in the preference store, and kept on a screen that is still there.
#include <vector>

namespace engine {

class Prefs;

struct WindowPlacement {
  bool hasPosition = false;  // false: centred on the first screen
  int x = 0, y = 0;          // top left corner in screen coordinates
  int width = 540, height = 960;
  bool fullscreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

/// One screen's usable area in screen coordinates.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

/// The stored placement, or `defaults` where none is stored; implausible stored values (a size
/// under 200 or over 16384 pixels, a position far off any screen) are logged and replaced.
WindowPlacement LoadWindowPlacement(const Prefs& prefs, const WindowPlacement& defaults);
/// Stores `placement` and flushes the store.
void SaveWindowPlacement(Prefs& prefs, const WindowPlacement& placement);
/// Shrinks the window to fit the screen it is on, and drops a position from which the window's
/// title bar would not be on any screen (a screen that was unplugged): it opens centred then.
WindowPlacement FitToScreens(WindowPlacement placement, const std::vector<ScreenArea>& screens);

}  // namespace engine
