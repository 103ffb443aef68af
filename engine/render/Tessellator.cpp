/*
 * Builds triangles for filled shapes, rings, thick lines and textured quads, appending to vertex
 * and index vectors that the caller owns and submits. Shapes are first sampled into outlines,
 * whose points in pixels carry a normal pointing out of the shape. Loop turns an outline into a
 * solid ring on one side of the edge and a transparent ring on the other; Fringe joins the two
 * into a soft border, and the fill uses the solid ring. Clear must run between batches, or earlier
 * triangles are submitted again.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPixel = 0.5f;
constexpr float kTolerance = 0.15f;  // largest gap in pixels between a curve and its chords

// Turns (1, 0) into (0, 1), which points down on screen; Polyline calls this side left.
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
Vec2 Rotate(Vec2 v, float cs, float sn) { return {v.x * cs - v.y * sn, v.x * sn + v.y * cs}; }

// A local-space normal in pixel space: the inverse transpose of the linear part, normalised.
Vec2 MapNormal(const Affine& xf, Vec2 n) {
  // Normalising makes division by the determinant needless; only its sign matters, as mirroring
  // would turn the normal inwards. With x stretched by 2, normal (1, 1) becomes (1, 2) before
  // normalising, which is square to the stretched edge direction (2, -1).
  float det = xf.a * xf.d - xf.b * xf.c;
  Vec2 m{xf.d * n.x - xf.b * n.y, -xf.c * n.x + xf.a * n.y};
  return (det < 0 ? -m : m).Normalized();
}

// Offset direction at a sharp corner that moves both edges by one unit.
Vec2 Miter(Vec2 n1, Vec2 n2) { return (n1 + n2) / std::max(0.05f, 1 + n1.Dot(n2)); }

// Takes the more stretched axis, so curves get enough segments in that direction.
float MaxScale(const Affine& xf) {
  return std::max(std::hypot(xf.a, xf.b), std::hypot(xf.c, xf.d));
}
}  // namespace

// Gives 0.25 for a horizontal or vertical normal and 0.5 for a diagonal one. For a straight edge
// at 10, the rings at 9.75 and 10.25 both round to 10, so the border vanishes and the edge stays
// sharp; slanted edges keep a border to soften their steps.
float Tessellator::SnapHalf(Vec2 n) {
  float axis = std::max(std::fabs(n.x), std::fabs(n.y));
  float diagonal = std::clamp((1 - axis) / (1 - 0.70710678f), 0.f, 1.f);
  return 0.25f + 0.25f * diagonal;
}

void Tessellator::Clear() {
  verts_.clear();
  idx_.clear();
}

int Tessellator::ArcSegments(float radiusPixels, float radians) {
  // A chord spanning angle s leaves a gap of radius * (1 - cos(s / 2)); solving for the tolerance
  // gives the step. At radius 10 the step is about 0.347, so a quarter circle needs 5 segments.
  // The result is at least 1, so callers may divide by it.
  float step = radiusPixels <= kTolerance ? kPi / 2 : 2 * std::acos(1 - kTolerance / radiusPixels);
  int n = int(std::ceil(std::fabs(radians) / std::max(step, 1e-3f)));
  return std::clamp(n, 1, 256);
}

void Tessellator::RoundedRectOutline(const Affine& xf, Rect r, float radius, float inset,
                                     std::vector<Edge>& out) {
  out.clear();
  float scale = MaxScale(xf);
  // A corner radius below half a pixel is treated as square, with one sample per corner.
  bool sharp = radius * scale < 0.5f;
  int seg = sharp ? 0 : ArcSegments(radius * scale, kPi / 2);
  float inner = radius - inset;
  // Corners clockwise on screen from top-left: centre sign, start angle, the two edge normals.
  struct Corner {
    float sx, sy, start;
    Vec2 n1, n2;
  };
  static const Corner corners[4] = {{-1, -1, kPi, {-1, 0}, {0, -1}},
                                    {1, -1, 1.5f * kPi, {0, -1}, {1, 0}},
                                    {1, 1, 0, {1, 0}, {0, 1}},
                                    {-1, 1, 0.5f * kPi, {0, 1}, {-1, 0}}};
  Vec2 mid = r.Center();
  float hx = r.w * 0.5f, hy = r.h * 0.5f;
  float cs = std::cos(kPi / 2 / std::max(seg, 1)), sn = std::sin(kPi / 2 / std::max(seg, 1));
  for (const Corner& k : corners) {
    Vec2 cornerPt{mid.x + k.sx * hx, mid.y + k.sy * hy};
    // At a right angle the normals (-1, 0) and (0, -1) give the miter (-1, -1), so moving the
    // corner by half of it shifts both edges by half a pixel.
    Vec2 n1 = MapNormal(xf, k.n1), miter = Miter(n1, MapNormal(xf, k.n2));
    if (sharp || inner <= 0) {
      // The corner collapses to a point: every sample sits there with the miter normal.
      Vec2 p = cornerPt - Vec2{k.sx, k.sy} * inset;
      Edge e{xf.Apply(p), miter, SnapHalf(n1)};
      // The point is repeated to keep the sample count independent of the inset: with radius 4 and
      // inset 6 the arc is gone, yet FillRing still pairs the outlines index by index.
      for (int i = 0; i <= seg; ++i) out.push_back(e);
      continue;
    }
    // The centre depends on the radius, not the inset, so outer and inner arcs are concentric and
    // a ring keeps its thickness around the corner.
    Vec2 centre = cornerPt - Vec2{k.sx, k.sy} * radius;
    Vec2 dir{std::cos(k.start), std::sin(k.start)};
    for (int i = 0; i <= seg; ++i) {
      Vec2 n = MapNormal(xf, dir);
      out.push_back({xf.Apply(centre + dir * inner), n, SnapHalf(n)});
      dir = Rotate(dir, cs, sn);
    }
  }
}

void Tessellator::CircleOutline(const Affine& xf, Vec2 center, float radius, std::vector<Edge>& out) {
  out.clear();
  // Even tiny circles get 8 points. The first point is not repeated at the end, because Fringe
  // wraps around.
  int n = std::max(8, ArcSegments(radius * MaxScale(xf), 2 * kPi));
  float cs = std::cos(2 * kPi / n), sn = std::sin(2 * kPi / n);
  Vec2 dir{1, 0};
  for (int i = 0; i < n; ++i) {
    Vec2 n = MapNormal(xf, dir);
    out.push_back({xf.Apply(center + dir * radius), n, SnapHalf(n)});
    dir = Rotate(dir, cs, sn);
  }
}

// Relies on Loop's layout: n solid vertices from base, then their n transparent partners in the
// same order.
void Tessellator::Fringe(int base, int n) {
  for (int k = 0; k < n; ++k) {
    int k1 = (k + 1) % n;
    Tri(base + k, base + k1, base + n + k1);
    Tri(base + k, base + n + k1, base + n + k);
  }
}

// With inward 1 the solid ring lies inside the outline; -1 swaps the sides, for the edge of a
// hole. Returns the index of the first solid vertex.
int Tessellator::Loop(const std::vector<Edge>& loop, Color c, float inward) {
  int base = int(verts_.size());
  Color clear = c.WithAlpha(0);
  for (const Edge& e : loop) Add(e.p - e.n * ((snapped_ ? e.snapHalf : kHalfPixel) * inward), c);
  for (const Edge& e : loop) Add(e.p + e.n * ((snapped_ ? e.snapHalf : kHalfPixel) * inward), clear);
  return base;
}

void Tessellator::FillConvex(const std::vector<Edge>& outline, Color c) {
  int n = int(outline.size());
  if (n < 3) return;
  int base = Loop(outline, c, 1);
  // A fan from the first vertex, correct only for convex outlines: five points give (0, 1, 2), (0,
  // 2, 3) and (0, 3, 4).
  for (int k = 1; k + 1 < n; ++k) Tri(base, base + k, base + k + 1);
  Fringe(base, n);
}

void Tessellator::FillRing(const std::vector<Edge>& outer, const std::vector<Edge>& inner, Color c) {
  int n = int(outer.size());
  if (n < 3 || inner.size() != outer.size()) return;
  int o = Loop(outer, c, 1);
  int i = Loop(inner, c, -1);  // the inner edge fades towards the middle
  for (int k = 0; k < n; ++k) {
    int k1 = (k + 1) % n;
    Tri(o + k, o + k1, i + k1);
    Tri(o + k, i + k1, i + k);
  }
  Fringe(o, n);
  Fringe(i, n);
}

// Sweeps from the unit vector `from`, with the sign of `radians` choosing the direction. With ends
// it adds n + 1 samples; without them n - 1, for callers that add the end points themselves.
void Tessellator::Arc(Vec2 center, Vec2 from, float radians, float radius, bool withEnds,
                      std::vector<Edge>& out) {
  int n = ArcSegments(radius, radians);
  float cs = std::cos(radians / n), sn = std::sin(radians / n);
  Vec2 dir = from;
  for (int k = 0; k <= n; ++k) {
    if (withEnds || (k > 0 && k < n)) out.push_back({center + dir * radius, dir, SnapHalf(dir)});
    dir = Rotate(dir, cs, sn);
  }
}

// Strokes a line of half-width w, given in pixels. Side samples, cap samples and fan centres go
// into separate lists, and triangles refer to them by list letter and index, because final vertex
// numbers are known only once every list is complete. Points within 0.01 pixel of the last kept
// one are dropped, since such a short segment has no reliable direction.
void Tessellator::Polyline(const std::vector<Vec2>& points, float w, Color c) {
  pts_.clear();
  for (Vec2 p : points)
    if (pts_.empty() || Vec2::Distance(p, pts_.back()) > 0.01f) pts_.push_back(p);
  if (pts_.empty() || w <= 0) return;
  if (pts_.size() == 1) {
    arc_.clear();
    Arc(pts_[0], {1, 0}, 2 * kPi, w, false, arc_);
    // The arc was built without its ends, which coincide on a full circle, so that point is added
    // once here.
    arc_.push_back({pts_[0] + Vec2{w, 0}, {1, 0}, SnapHalf({1, 0})});
    FillConvex(arc_, c);
    return;
  }
  left_.clear(), right_.clear(), capA_.clear(), capB_.clear(), tris_.clear(), centres_.clear();
  const int n = int(pts_.size());
  auto dir = [&](int i) { return (pts_[i + 1] - pts_[i]).Normalized(); };
  auto len = [&](int i) { return Vec2::Distance(pts_[i + 1], pts_[i]); };
  auto tri = [&](Ref a, Ref b, Ref d) { tris_.insert(tris_.end(), {a, b, d}); };
  auto quad = [&](int la, int ra, int lb, int rb) {
    tri({'L', la}, {'R', ra}, {'R', rb});
    tri({'L', la}, {'R', rb}, {'L', lb});
  };

  // Start: one sample per side and a half-circle cap fanned from the end point.
  Vec2 n0 = Perp(dir(0));
  left_.push_back({pts_[0] + n0 * w, n0, SnapHalf(n0)});
  right_.push_back({pts_[0] - n0 * w, -n0, SnapHalf(n0)});
  // Sweeps backwards from the right side, around behind the first point, to the left side.
  Arc(pts_[0], -n0, -kPi, w, false, capA_);
  centres_.push_back(pts_[0]);
  {
    Ref prev{'R', 0};
    for (int j = 0; j <= int(capA_.size()); ++j) {
      Ref next = j < int(capA_.size()) ? Ref{'A', j} : Ref{'L', 0};
      tri({'C', 0}, prev, next);
      prev = next;
    }
  }
  int prevL = 0, prevR = 0;

  for (int i = 1; i + 1 < n; ++i) {
    Vec2 dp = dir(i - 1), dn = dir(i), np = Perp(dp), nn = Perp(dn), p = pts_[i];
    float cross = dp.x * dn.y - dp.y * dn.x, dot = dp.Dot(dn);
    // A reversal also has a cross product near zero; the test on dot sends it to the join code
    // instead.
    if (std::fabs(cross) < 1e-4f && dot > 0) {  // straight on
      left_.push_back({p + np * w, np, SnapHalf(np)});
      right_.push_back({p - np * w, -np, SnapHalf(np)});
      int l = int(left_.size()) - 1, r = int(right_.size()) - 1;
      quad(prevL, prevR, l, r);
      prevL = l, prevR = r;
      continue;
    }
    bool innerLeft = cross >= 0;
    float s = innerLeft ? 1.f : -1.f;
    auto& inner = innerLeft ? left_ : right_;
    auto& outer = innerLeft ? right_ : left_;
    char innerSide = innerLeft ? 'L' : 'R', outerSide = innerLeft ? 'R' : 'L';
    // The outer arc turns the same way as the line: from (1, 0) to (0, 1) the left side is inner,
    // and the right edge normal turns by +90 degrees.
    float turn = s * std::fabs(std::atan2(cross, dot));

    // Outer side: a round join from the previous segment's edge to the next one's.
    int outerFirst = int(outer.size());
    Arc(p, np * -s, turn, w, true, outer);
    int outerLast = int(outer.size()) - 1;

    // Inner side: the two edges meet at a miter point unless it lies beyond a segment's end.
    float along = w * std::fabs(cross) / std::max(1e-6f, 1 + dot);
    int innerFirst, innerLast;
    if (dot > -0.999f && along <= std::min(len(i - 1), len(i))) {
      Vec2 m = Miter(np, nn) * s;
      inner.push_back({p + m * w, m, SnapHalf(np)});
      innerFirst = innerLast = int(inner.size()) - 1;
      for (int j = outerFirst; j < outerLast; ++j)
        tri({innerSide, innerFirst}, {outerSide, j}, {outerSide, j + 1});
    } else {
      // Very sharp turn: the segments overlap on the inside; the join is fanned from the point.
      inner.push_back({p + np * (s * w), np * s, SnapHalf(np)});
      // A zero normal puts both border vertices on the point itself, so the border has no width
      // there.
      inner.push_back({p, {0, 0}});
      inner.push_back({p + nn * (s * w), nn * s, SnapHalf(nn)});
      innerFirst = int(inner.size()) - 3;
      innerLast = innerFirst + 2;
      int centre = int(centres_.size());
      centres_.push_back(p);
      for (int j = outerFirst; j < outerLast; ++j)
        tri({'C', centre}, {outerSide, j}, {outerSide, j + 1});
    }
    // The first samples of the join close the previous segment's quad; the last ones become the
    // start of the next.
    int lFirst = innerLeft ? innerFirst : outerFirst, rFirst = innerLeft ? outerFirst : innerFirst;
    quad(prevL, prevR, lFirst, rFirst);
    prevL = innerLeft ? innerLast : outerLast;
    prevR = innerLeft ? outerLast : innerLast;
  }

  // End: last samples, the final segment and the end cap.
  Vec2 nl = Perp(dir(n - 2)), pe = pts_[n - 1];
  left_.push_back({pe + nl * w, nl, SnapHalf(nl)});
  right_.push_back({pe - nl * w, -nl, SnapHalf(nl)});
  int lastL = int(left_.size()) - 1, lastR = int(right_.size()) - 1;
  quad(prevL, prevR, lastL, lastR);
  Arc(pe, nl, -kPi, w, false, capB_);
  int endCentre = int(centres_.size());
  centres_.push_back(pe);
  {
    Ref prev{'L', lastL};
    for (int j = 0; j <= int(capB_.size()); ++j) {
      Ref next = j < int(capB_.size()) ? Ref{'B', j} : Ref{'R', lastR};
      tri({'C', endCentre}, prev, next);
      prev = next;
    }
  }

  // One closed outline: start cap, left side, end cap, right side backwards.
  loop_.clear();
  loop_.insert(loop_.end(), capA_.begin(), capA_.end());
  loop_.insert(loop_.end(), left_.begin(), left_.end());
  loop_.insert(loop_.end(), capB_.begin(), capB_.end());
  loop_.insert(loop_.end(), right_.rbegin(), right_.rend());
  const int nA = int(capA_.size()), nL = int(left_.size()), nB = int(capB_.size()),
            nR = int(right_.size()), total = int(loop_.size());
  int base = Loop(loop_, c, 1);
  // Centres must directly follow Loop's two rings, because the default case below counts them from
  // base + 2 * total.
  for (Vec2 p : centres_) Add(p, c);
  auto index = [&](Ref r) {
    switch (r.side) {
      case 'A': return base + r.i;
      case 'L': return base + nA + r.i;
      case 'B': return base + nA + nL + r.i;
      // The right side was added backwards: with nR = 3, sample 0 sits in the last of its three
      // slots.
      case 'R': return base + nA + nL + nB + (nR - 1 - r.i);
      default: return base + 2 * total + r.i;
    }
  };
  for (size_t t = 0; t + 2 < tris_.size(); t += 3)
    Tri(index(tris_[t]), index(tris_[t + 1]), index(tris_[t + 2]));
  Fringe(base, total);
}

// Adds no soft border. Corners must run clockwise from the top-left to match the texture
// coordinates.
void Tessellator::Quad(const Vec2 corners[4], Rect uv, Color c) {
  int base = int(verts_.size());
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  for (int k = 0; k < 4; ++k) verts_.push_back({corners[k], c, uvs[k]});
  Tri(base, base + 1, base + 2);
  Tri(base, base + 2, base + 3);
}

}  // namespace engine
