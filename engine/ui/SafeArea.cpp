/*
 * Stores the window insets in pixels and converts the rectangle they leave into canvas units on
 * each call, so it follows the current output size.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/UiCanvas.h"

namespace engine {
namespace {
Insets gInsets;
}

Insets SafeArea::Get() { return gInsets; }
void SafeArea::Set(Insets pixels) { gInsets = pixels; }

Rect SafeArea::CanvasRect() {
  Vec2 out = UiCanvas::OutputSize();
  Vec2 tl = UiCanvas::PixelsToCanvas({gInsets.left, gInsets.top});
  Vec2 br = UiCanvas::PixelsToCanvas({out.x - gInsets.right, out.y - gInsets.bottom});
  Vec2 c = CanvasSize();
  float x0 = std::clamp(tl.x, 0.f, c.x), y0 = std::clamp(tl.y, 0.f, c.y);
  float x1 = std::clamp(br.x, 0.f, c.x), y1 = std::clamp(br.y, 0.f, c.y);
  // Insets that overlap would give a negative size; it becomes 0 instead.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
