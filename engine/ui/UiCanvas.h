#pragma once
// The mapping from the canvas (CanvasSize(), 1080 x 1920 reference units) to output pixels: one
// uniform scale that fits the whole canvas, centred, with bars filling the rest of the window.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class UiCanvas {
 public:
  /// Sets the output size in pixels; the mapping follows at once.
  static void SetOutputSize(float width, float height);
  static Vec2 OutputSize();
  /// Keeps a strip of `pixels` at the bottom of the output clear of the canvas (an ad banner
  /// draws there); the canvas fits the rest. 0 gives the whole output back.
  static void SetBottomReserve(float pixels);
  static float BottomReserve();
  /// Output pixels per canvas unit.
  static float ScaleFactor();
  /// Pixel position of the canvas's top-left corner.
  static Vec2 Offset();
  static Vec2 CanvasToPixels(Vec2 canvasPoint);
  static Vec2 PixelsToCanvas(Vec2 pixelPoint);
  /// A canvas rectangle in output pixels.
  static Rect CanvasRectToPixels(const Rect& r);
  /// The canvas → pixel transform to draw with.
  static const Affine& CanvasToPixelsTransform();
  /// The canvas area in output pixels.
  static Rect CanvasPixelRect();
  /// The letterbox bars (0 to 2 rectangles, in output pixels) around the canvas, above the
  /// bottom reserve.
  static std::vector<Rect> Bars();
  static Color BarColor();
  static void SetBarColor(Color c);
  /// Back to a window the size of the canvas and black bars (tests).
  static void Reset();
};

}  // namespace engine
