#pragma once
// The part of the window not covered by notches or system bars, as insets in output pixels
// (zero on the desktop). Pages that must avoid them fit their rectangles to CanvasRect().
#include "engine/core/Math.h"

namespace engine {

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const Insets&) const = default;
};

class SafeArea {
 public:
  /// Insets from the window's edges, in output pixels.
  static Insets Get();
  static void Set(Insets pixels);
  /// The safe part of the canvas, in canvas units (the whole canvas with zero insets).
  static Rect CanvasRect();
};

}  // namespace engine
