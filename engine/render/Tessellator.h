#pragma once
// Builds anti-aliased triangles for 2D shapes in output pixels. Every outline carries a normal
// per sample; the solid part is shrunk by half a pixel along it and a fringe fading to alpha 0
// is grown by half a pixel, so edges get about one pixel of soft coverage.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Tessellator {
 public:
  /// Builds into `vertices` and `indices`, which the caller owns and reuses.
  Tessellator(std::vector<Vertex>& vertices, std::vector<int>& indices)
      : verts_(vertices), idx_(indices) {}
  /// One outline sample in pixels with its outward normal (unit, or longer at a miter) and the
  /// half width of its soft edge when vertices snap to whole pixels.
  struct Edge {
    Vec2 p, n;
    float snapHalf = 0.5f;
  };

  /// Whether the backend snaps vertices to whole pixels (see Renderer::SnapsVertices).
  void SetSnapped(bool snapped) { snapped_ = snapped; }
  /// Soft-edge half width for a snapping backend: a quarter pixel on horizontal and vertical
  /// edges (so whole-pixel edges come out sharp), half a pixel on diagonal ones. `unitNormal`
  /// has length 1.
  static float SnapHalf(Vec2 unitNormal);
  /// Drops the triangles built so far (buffers keep their capacity).
  void Clear();
  const std::vector<Vertex>& Vertices() const { return verts_; }
  const std::vector<int>& Indices() const { return idx_; }

  /// Number of segments for an arc of `radians` at `radiusPixels`, fine enough to look round.
  static int ArcSegments(float radiusPixels, float radians);
  /// Outline of a rounded rectangle in local space mapped through `xf`; `radius` pre-clamped.
  /// Corners with `inset` move inward by it (with radius - inset, at least 0), sample for sample.
  static void RoundedRectOutline(const Affine& xf, Rect r, float radius, float inset,
                                 std::vector<Edge>& out);
  /// Outline of a circle (an ellipse when `xf` scales unevenly).
  static void CircleOutline(const Affine& xf, Vec2 center, float radius, std::vector<Edge>& out);

  /// Fills a convex outline.
  void FillConvex(const std::vector<Edge>& outline, Color c);
  /// Fills the band between two outlines of equal sample count (outer, inner).
  void FillRing(const std::vector<Edge>& outer, const std::vector<Edge>& inner, Color c);
  /// A thick line through pixel points with round caps and joins; `halfWidth` in pixels.
  void Polyline(const std::vector<Vec2>& points, float halfWidth, Color c);
  /// A textured quad from four pixel corners (clockwise from top-left) and a uv rectangle.
  void Quad(const Vec2 corners[4], Rect uv, Color c);

 private:
  int Add(Vec2 p, Color c) {
    verts_.push_back({p, c, {}});
    return int(verts_.size()) - 1;
  }
  void Tri(int a, int b, int c) { idx_.insert(idx_.end(), {a, b, c}); }
  // Writes shrunk and fringe vertices of a closed loop; returns the index of the first shrunk one
  // (shrunk k at base+k, fringe k at base+N+k).
  int Loop(const std::vector<Edge>& loop, Color c, float inward);
  void Fringe(int base, int n);
  void Arc(Vec2 center, Vec2 from, float radians, float radius, bool withEnds, std::vector<Edge>& out);

  bool snapped_ = false;
  std::vector<Vertex>& verts_;
  std::vector<int>& idx_;
  // Scratch for the polyline.
  std::vector<Vec2> pts_;
  std::vector<Edge> left_, right_, capA_, capB_, loop_, arc_;
  struct Ref {
    char side;  // 'L', 'R', 'A' (start cap), 'B' (end cap), 'C' (centre)
    int i;
  };
  std::vector<Ref> tris_;
  std::vector<Vec2> centres_;
};

}  // namespace engine
