#pragma once
// Shape drawing on top of a Renderer: every call takes a transform from local coordinates to
// output pixels, builds triangles and hands them to the renderer.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tessellator.h"

namespace engine {

class Painter {
 public:
  /// Draws through `renderer`, which must outlive the painter.
  explicit Painter(Renderer& renderer) : renderer_(renderer) {
    tess_.SetSnapped(renderer.SnapsVertices());
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  /// The renderer this painter draws through.
  Renderer& Backend() { return renderer_; }

  /// Filled rectangle (pixel-aligned edges stay sharp; others get a soft 1-px edge).
  void FillRect(const Affine& xf, Rect r, Color c);
  /// Rounded rectangle; `radius` is clamped to half the shorter side.
  void FillRoundedRect(const Affine& xf, Rect r, float radius, Color c);
  /// Outline of a rounded rectangle, `thickness` wide, drawn inside the rectangle.
  void StrokeRoundedRect(const Affine& xf, Rect r, float radius, float thickness, Color c);
  /// Filled circle (an ellipse under uneven scale), smooth at any output size.
  void FillCircle(const Affine& xf, Vec2 center, float radius, Color c);
  /// Thick line through `points` with round caps and round joins.
  void Polyline(const Affine& xf, const std::vector<Vec2>& points, float thickness, Color c);
  /// A texture stretched over `r`, tinted by `tint`; `uv` selects part of the texture.
  void Image(const Affine& xf, Rect r, TextureId texture, Color tint, Rect uv = {0, 0, 1, 1});
  /// One line of text with its top-left at `topLeft`, at font `size` in local units.
  /// Renders the glyphs at the pixel size the transform gives, so text stays crisp when scaled.
  void Text(const Affine& xf, Vec2 topLeft, std::string_view utf8, FontStyle style, float size,
            Color c);
  /// An emoji picture fitted into `r` (aspect kept, centred).
  void Emoji(const Affine& xf, Rect r, std::string_view utf8, Color tint = Color::White());

  /// Clip stack in output pixels: each push intersects with the current clip.
  void PushClip(Rect pixels);
  /// Restores the clip that was current before the matching PushClip.
  void PopClip();

 private:
  Renderer& renderer_;
  std::vector<Rect> clips_;
  std::vector<Vertex> verts_;
  std::vector<int> idx_;
  Tessellator tess_{verts_, idx_};
  std::vector<Tessellator::Edge> outer_, inner_;
  std::vector<Vec2> points_;

  // Hands the built triangles to the renderer and clears them.
  void Flush(TextureId texture = 0);
};

}  // namespace engine
