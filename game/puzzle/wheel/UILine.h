#pragma once
// The swipe line: a thick line with round caps and joins through points in the element's local
// space, in the graphic's colour, optionally smoothed by a natural cubic spline. Catches no input.
#include <vector>

#include "engine/ui/Graphic.h"

namespace Quillo {

class UILine : public engine::Graphic {
  ENGINE_COMPONENT(UILine)
 public:
  UILine() { raycastTarget = false; }

  float thickness = 30;
  /// Segments of each rounded cap and join (the painter refines arcs further on large outputs).
  int lineRoundness = 8;
  /// Smooths the points with a natural cubic spline over their arc length.
  bool cubicSpline = false;
  /// Samples taken along the spline (raised to the number of points when smaller).
  int cubicSplinePoints = 24;
  std::vector<engine::Vec2> linePoints;

  /// Replaces the points, dropping each point equal to the one before it, then smooths them when
  /// `cubicSpline` is set and there are at least 3.
  void SetPoints(const std::vector<engine::Vec2>& points);
  const std::vector<engine::Vec2>& LinePoints() const { return linePoints; }

  /// Samples a natural cubic spline through `points` (parameterised by cumulative distance) at
  /// `samples` evenly spaced distances from 0 to the total length; fewer than 3 points or a
  /// zero length are returned unchanged.
  static std::vector<engine::Vec2> SampleNaturalSpline(const std::vector<engine::Vec2>& points,
                                                       int samples);

  void Draw(engine::Painter& painter, const engine::Affine& localToPixels, float alpha) override;
  bool DrawsInsideRect() const override { return false; }
};

}  // namespace Quillo
