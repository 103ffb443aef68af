#pragma once
// A filled shape or a picture covering the element's rectangle: plain or rounded rectangle,
// ellipse, or a picture file (tinted by the colour). Optional outline and a horizontal fill
// amount for progress bars.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageKind { Rect, RoundedRect, Ellipse, Picture };

class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  ImageKind kind = ImageKind::Rect;
  /// Corner radius of RoundedRect, in canvas units.
  float cornerRadius = 16;
  /// Pictures keep their aspect ratio (centred); ellipses become circles.
  bool preserveAspect = false;
  /// Outline drawn inside the shape when `outlineThickness` > 0 (not for pictures).
  Color outlineColor = Color::Black();
  float outlineThickness = 0;
  /// Part of the width drawn, 0..1, from the left (or from the right with `fillFromRight`).
  float fillAmount = 1;
  bool fillFromRight = false;

  /// Makes this a picture of the file at `path`: a full path, or one relative to the asset folder.
  /// A file that cannot be loaded draws nothing (the renderer logs it once).
  void SetPicture(const std::string& path);
  const std::string& Picture() const { return path_; }

  void Draw(Painter& painter, const Affine& localToPixels, float alpha) override;
  bool HitTest(Vec2 localPoint) const override;

  /// The full path for an asset path: relative ones lie in Paths::AssetDir(), absolute ones stay.
  static std::string ResolveAssetPath(const std::string& path);

 private:
  std::string path_;
  std::string fullPath_;
  Renderer* texRenderer_ = nullptr;  // renderer the cached texture belongs to
  TextureId texture_ = 0;
};

}  // namespace engine
