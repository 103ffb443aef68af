/*
 * Turns the safe rectangle into four edge insets and stretches the page by them; Awake runs this
 * fit.
 */
#include "game/framework/AdjustRectTransformForSafeArea.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace Vesk {

void AdjustRectTransformForSafeArea::FitToSafeArea() {
  const engine::Rect safe = engine::SafeArea::CanvasRect();
  const engine::Vec2 canvas = engine::CanvasSize();
  const float left = safe.x, top = safe.y;
  const float right = std::max(0.f, canvas.x - (safe.x + safe.w));
  // A canvas 2000 high with safe.y 80 and safe.h 1880 gives 40; a rectangle reaching past the
  // canvas gives 0.
  const float bottom = std::max(0.f, canvas.y - (safe.y + safe.h));
  RectT().Stretch(left, top, right, bottom);
}

void AdjustRectTransformForSafeArea::Awake() { FitToSafeArea(); }

}  // namespace Vesk
