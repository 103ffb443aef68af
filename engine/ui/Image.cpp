/*
 * Draws a shape or picture into the element's rectangle, after cutting that rectangle down to the
 * filled part. SetPicture only records the path; the texture is loaded by the first Draw that
 * needs it and kept for that renderer. Hit testing uses the whole shape, whatever the fill amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Painter.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {
// Returns 49 points for 48 segments; the modulo makes the last point equal the first, so the
// outline closes.
std::vector<Vec2> EllipsePoints(Vec2 c, float rx, float ry) {
  const int n = 48;
  std::vector<Vec2> pts;
  pts.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    float t = 6.28318530718f * float(i % n) / n;
    pts.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
  }
  return pts;
}
}  // namespace

std::string Image::ResolveAssetPath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  const std::string dir = Paths::AssetDir();
  if (dir.empty()) return path;
  return dir.back() == '/' ? dir + path : dir + "/" + path;
}

void Image::SetPicture(const std::string& path) {
  kind = ImageKind::Picture;
  // Setting the same path again keeps the cached texture, though the kind has already been
  // switched to Picture.
  if (path == path_) return;
  path_ = path;
  fullPath_ = ResolveAssetPath(path);
  // Forgetting the renderer makes the next Draw load the new file.
  texRenderer_ = nullptr;
  texture_ = 0;
}

bool Image::HitTest(Vec2 p) const {
  Rect r = Owner()->Transform().LocalRect();
  if (kind != ImageKind::Ellipse) return r.Contains(p);
  Vec2 c = r.Center();
  float rx = r.w * 0.5f, ry = r.h * 0.5f;
  if (preserveAspect) rx = ry = std::min(rx, ry);
  // A flat ellipse has no area to hit, and the divisions below need nonzero radii.
  if (rx <= 0 || ry <= 0) return false;
  float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
  return dx * dx + dy * dy <= 1.f;
}

void Image::Draw(Painter& painter, const Affine& xf, float alpha) {
  Rect r = Owner()->Transform().LocalRect();
  Color c = DrawColor(alpha);
  float fill = Clamp01(fillAmount);
  if (r.w <= 0 || r.h <= 0 || fill <= 0) return;
  Rect uv{0, 0, 1, 1};
  if (fill < 1) {
    float w = r.w * fill;
    // At fill 0.25 a width of 200 becomes 50, starting 150 further right, and the picture is
    // sampled from 0.75 to 1, so it is cropped rather than squeezed.
    if (fillFromRight) {
      r.x += r.w - w;
      uv = {1 - fill, 0, fill, 1};
    } else {
      uv = {0, 0, fill, 1};
    }
    r.w = w;
  }
  Color oc = outlineColor;
  if (outlineThickness > 0) {
    Color tint = StateTint();
    Color base = GetColor();
    // The outline follows the graphic's opacity and pressed tint, not its hue.
    oc = Color{uint8_t(oc.r * tint.r / 255), uint8_t(oc.g * tint.g / 255), uint8_t(oc.b * tint.b / 255),
               uint8_t(oc.a * base.a / 255)}
             .WithAlpha(alpha);
  }
  switch (kind) {
    case ImageKind::Rect:
      if (c.a > 0) painter.FillRect(xf, r, c);
      if (outlineThickness > 0 && oc.a > 0) painter.StrokeRoundedRect(xf, r, 0, outlineThickness, oc);
      break;
    case ImageKind::RoundedRect:
      if (c.a > 0) painter.FillRoundedRect(xf, r, cornerRadius, c);
      if (outlineThickness > 0 && oc.a > 0) painter.StrokeRoundedRect(xf, r, cornerRadius, outlineThickness, oc);
      break;
    case ImageKind::Ellipse: {
      Vec2 center = r.Center();
      float rx = r.w * 0.5f, ry = r.h * 0.5f;
      if (preserveAspect) rx = ry = std::min(rx, ry);
      if (c.a > 0) {
        // Nearly equal radii need no extra transform. Otherwise a circle of radius ry is stretched
        // sideways: radii 60 and 30 give a scale of 2.
        if (std::fabs(rx - ry) < 0.01f)
          painter.FillCircle(xf, center, rx, c);
        else
          painter.FillCircle(xf * Affine::Translate(center) * Affine::Scale({rx / ry, 1}), {0, 0}, ry, c);
      }
      if (outlineThickness > 0 && oc.a > 0) {
        // The path is pulled in by half the thickness to keep the stroke inside the shape.
        float t = outlineThickness * 0.5f;
        painter.Polyline(xf, EllipsePoints(center, rx - t, ry - t), outlineThickness, oc);
      }
      break;
    }
    case ImageKind::Picture: {
      if (fullPath_.empty() || c.a == 0) return;
      Renderer& backend = painter.Backend();
      // Texture ids belong to one renderer, so another backend loads its own. A failed load is
      // remembered too and is not repeated every frame.
      if (texRenderer_ != &backend) {
        texRenderer_ = &backend;
        texture_ = backend.LoadTexture(fullPath_);
      }
      if (!texture_) return;
      if (preserveAspect) {
        Vec2 ts = backend.TextureSize(texture_);
        // Fits only the visible part: a 400 by 200 picture at fill 0.5 counts as 200 by 200.
        float tw = ts.x * uv.w, th = ts.y * uv.h;
        if (tw > 0 && th > 0) {
          float s = std::min(r.w / tw, r.h / th);
          Rect fit{r.x + (r.w - tw * s) * 0.5f, r.y + (r.h - th * s) * 0.5f, tw * s, th * s};
          r = fit;
        }
      }
      painter.Image(xf, r, texture_, c, uv);
      break;
    }
  }
}

}  // namespace engine
