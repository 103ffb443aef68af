/*
 * Turns shape, picture and text calls into triangles in output pixels and submits them to the
 * renderer. A draw call first drops input that would show nothing, then has the tessellator append
 * to the shared vertex and index vectors, and finally calls Flush, which submits one batch and
 * empties them. Outline and point vectors are scratch space, refilled by the calls that use them.
 * The clip stack works apart from this and takes output pixels, not local units.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Quad corners of a local rectangle, clockwise from top-left, in pixels.
void Corners(const Affine& xf, Rect r, Vec2 out[4]) {
  out[0] = xf.Apply({r.x, r.y});
  out[1] = xf.Apply({r.x + r.w, r.y});
  out[2] = xf.Apply({r.x + r.w, r.y + r.h});
  out[3] = xf.Apply({r.x, r.y + r.h});
}

// Strokes thinner than a pixel are drawn one pixel wide and proportionally fainter.
Color Faded(Color c, float widthPixels) {
  return widthPixels < 1 ? c.WithAlpha(std::max(widthPixels, 0.f)) : c;
}

// Accepts only positive, equal scaling plus a move; rotation, skew or mirroring fails. The scale
// tolerance is relative, so at a = 2 the two scales may differ by 0.0002.
bool UprightUniform(const Affine& xf) {
  return xf.b == 0 && xf.c == 0 && xf.a > 0 && std::fabs(xf.a - xf.d) <= 1e-4f * xf.a;
}
}  // namespace

void Painter::Flush(TextureId texture) {
  if (!verts_.empty())
    renderer_.DrawGeometry(texture, verts_.data(), int(verts_.size()), idx_.data(), int(idx_.size()));
  tess_.Clear();
}

void Painter::FillRect(const Affine& xf, Rect r, Color c) { FillRoundedRect(xf, r, 0, c); }

void Painter::FillRoundedRect(const Affine& xf, Rect r, float radius, Color c) {
  if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
  // A 40 x 10 rectangle asked for radius 8 gets 5; larger corner arcs would overlap.
  radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
  Tessellator::RoundedRectOutline(xf, r, radius, 0, outer_);
  tess_.FillConvex(outer_, c);
  Flush();
}

void Painter::StrokeRoundedRect(const Affine& xf, Rect r, float radius, float thickness, Color c) {
  if (r.w <= 0 || r.h <= 0 || thickness <= 0 || c.a == 0) return;
  // The floor keeps 1 / scale finite when the transform collapses to nothing.
  float scale = std::max(xf.UniformScale(), 1e-6f);
  c = Faded(c, thickness * scale);
  float half = std::min(r.w, r.h) * 0.5f;
  // At scale 0.5 a thickness of 1 becomes 2 local units, which is one pixel. Faded must see the
  // thickness before this widening.
  thickness = std::min(std::max(thickness, 1 / scale), half);
  radius = std::clamp(radius, 0.f, half);
  Tessellator::RoundedRectOutline(xf, r, radius, 0, outer_);
  // Passing the same radius gives both outlines equal point counts, which FillRing needs.
  Tessellator::RoundedRectOutline(xf, r, radius, thickness, inner_);
  tess_.FillRing(outer_, inner_, c);
  Flush();
}

void Painter::FillCircle(const Affine& xf, Vec2 center, float radius, Color c) {
  if (radius <= 0 || c.a == 0) return;
  Tessellator::CircleOutline(xf, center, radius, outer_);
  tess_.FillConvex(outer_, c);
  Flush();
}

void Painter::Polyline(const Affine& xf, const std::vector<Vec2>& points, float thickness, Color c) {
  if (points.empty() || thickness <= 0 || c.a == 0) return;
  float width = thickness * xf.UniformScale();
  c = Faded(c, width);
  points_.clear();
  for (Vec2 p : points) points_.push_back(xf.Apply(p));
  tess_.Polyline(points_, std::max(width, 1.f) * 0.5f, c);
  Flush();
}

void Painter::Image(const Affine& xf, Rect r, TextureId texture, Color tint, Rect uv) {
  // Only zero sizes are dropped; a negative width or height draws mirrored.
  if (texture == 0 || r.w == 0 || r.h == 0 || tint.a == 0) return;
  Vec2 q[4];
  Corners(xf, r, q);
  tess_.Quad(q, uv, tint);
  Flush(texture);
}

void Painter::Text(const Affine& xf, Vec2 topLeft, std::string_view utf8, FontStyle style,
                   float size, Color c) {
  if (utf8.empty() || size <= 0 || c.a == 0) return;
  float scale = xf.UniformScale();
  int px = int(std::lround(size * scale));
  if (px < 1) return;
  TextureId tex = renderer_.TextTexture(utf8, style, px);
  Vec2 sz = renderer_.TextureSize(tex);
  if (tex == 0 || sz.x <= 0) return;
  Vec2 q[4];
  if (UprightUniform(xf)) {
    // Texels land on whole pixels, one to one, so glyph edges stay crisp.
    Vec2 p = xf.Apply(topLeft);
    p = {std::round(p.x), std::round(p.y)};
    q[0] = p, q[1] = p + Vec2{sz.x, 0}, q[2] = p + sz, q[3] = p + Vec2{0, sz.y};
  } else {
    // Undoes the rounding to whole font pixels: size 10.4 at scale 1 is rasterised at 10 and
    // stretched by 1.04.
    float k = size / float(px);
    Corners(xf, {topLeft.x, topLeft.y, sz.x * k, sz.y * k}, q);
  }
  tess_.Quad(q, {0, 0, 1, 1}, c);
  Flush(tex);
}

void Painter::Emoji(const Affine& xf, Rect r, std::string_view utf8, Color tint) {
  if (r.w <= 0 || r.h <= 0 || tint.a == 0) return;
  TextureId full = renderer_.EmojiTexture(utf8);
  Vec2 sz = renderer_.TextureSize(full);
  if (full == 0 || sz.x <= 0 || sz.y <= 0) return;
  float k = std::min(r.w / sz.x, r.h / sz.y);
  Rect dst{r.x + (r.w - sz.x * k) * 0.5f, r.y + (r.h - sz.y * k) * 0.5f, sz.x * k, sz.y * k};
  // The hypot is the pixel length of one local unit down the picture, also under rotation.
  TextureId tex = renderer_.EmojiTextureForSize(utf8, dst.h * std::hypot(xf.c, xf.d));
  Image(xf, dst, tex ? tex : full, tint);
}

void Painter::PushClip(Rect pixels) {
  Rect top = clips_.empty() ? pixels : pixels.Intersect(clips_.back());
  top.w = std::max(top.w, 0.f);
  top.h = std::max(top.h, 0.f);
  clips_.push_back(top);
  // The pointer lasts only until the stack changes, so a renderer has to copy the rectangle, as
  // SdlRenderer does.
  renderer_.SetClip(&clips_.back());
}

void Painter::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  renderer_.SetClip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
