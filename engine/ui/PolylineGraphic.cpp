/*
 * Draws the stored points as one line, skipping fewer than two points, no thickness or zero alpha.
 */
#include "engine/ui/PolylineGraphic.h"

#include "engine/render/Painter.h"

namespace engine {

void PolylineGraphic::Draw(Painter& painter, const Affine& xf, float alpha) {
  if (points_.size() < 2 || thickness <= 0) return;
  Color c = DrawColor(alpha);
  if (c.a == 0) return;
  painter.Polyline(xf, points_, thickness, c);
}

}  // namespace engine
