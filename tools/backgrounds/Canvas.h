#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Color.h"

namespace backgrounds {

// A floating-point RGB picture with the few soft drawing operations the backgrounds use.
class Canvas {
 public:
  // Creates a black canvas of `width` x `height` pixels.
  Canvas(int width, int height);

  // Fills the canvas top to bottom through `stops` (evenly spaced), eased so the joins show no edges.
  void FillVerticalGradient(const std::vector<Color>& stops);

  // Blends a round disc over the canvas; `softness` (0..1) is the share of the radius that fades out.
  void AddSoftCircle(double cx, double cy, double radius, const Color& color, double alpha, double softness);

  // Blends a rolling hill filled down to the bottom edge; its top follows a sum of two gentle waves.
  void AddHill(double baseY, double amplitude, double wavelength, double phase, const Color& color, double alpha);

  // Converts to 8-bit RGB rows with ordered dithering, so smooth gradients show no bands.
  std::vector<uint8_t> ToRgb8() const;

  // Width in pixels.
  int Width() const { return width_; }

  // Height in pixels.
  int Height() const { return height_; }

 private:
  Color& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace backgrounds
