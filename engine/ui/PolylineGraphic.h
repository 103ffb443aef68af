#pragma once
// A thick line with round caps and joins through points in the element's local space (origin at
// its pivot), in the graphic's colour. Catches no input by default.
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class PolylineGraphic : public Graphic {
  ENGINE_COMPONENT(PolylineGraphic)
 public:
  PolylineGraphic() { raycastTarget = false; }

  float thickness = 20;

  /// Replaces the points.
  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
  const std::vector<Vec2>& Points() const { return points_; }

  void Draw(Painter& painter, const Affine& localToPixels, float alpha) override;
  bool DrawsInsideRect() const override { return false; }

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
