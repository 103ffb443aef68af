/*
 * Paints soft background pictures in floating-point colour and turns them into 8-bit RGB at the
 * very end. The gradient overwrites every pixel, so it comes first; circles and hills are then
 * blended over what is already there, which makes their order part of the picture. Rounding is
 * left to ToRgb8, so many faint layers can add up without banding. Drawing is clipped to the
 * canvas, and shapes may lie partly outside it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "Oklab.h"

namespace backgrounds {

namespace {

constexpr double kPi = 3.141592653589793;

// Eases from 0 to 1 with a flat start and end, so joins between ramps leave no visible crease.
// Input outside the range is clamped: 0.25 gives 0.156, 0.5 gives 0.5 and 2 gives 1.
double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Moves dst towards src by the share alpha: 0 leaves it, 1 replaces it. Alpha is not clamped here,
// so callers must keep it within 0 to 1.
void Blend(Color& dst, const Color& src, double alpha) {
  dst.r += (src.r - dst.r) * alpha;
  dst.g += (src.g - dst.g) * alpha;
  dst.b += (src.b - dst.b) * alpha;
}

// 8x8 Bayer threshold matrix.
constexpr int kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

// Stops are spread evenly from the top row to the bottom one; a single stop fills the canvas and
// an empty list leaves it untouched. With three stops and 101 rows, row 25 gives pos 0.5, halfway
// between the first two.
void Canvas::FillVerticalGradient(const std::vector<Color>& stops) {
  if (stops.empty()) return;
  const int segments = static_cast<int>(stops.size()) - 1;
  for (int y = 0; y < height_; ++y) {
    Color c = stops.front();
    if (segments > 0) {
      const double pos = static_cast<double>(y) / (height_ - 1) * segments;
      // On the bottom row pos equals segments, which would make seg + 1 run past the last stop.
      // Holding seg one lower gives a fraction of 1, the last stop itself.
      const int seg = std::min(static_cast<int>(pos), segments - 1);
      c = MixPerceptual(stops[seg], stops[seg + 1], SmoothStep(pos - seg));
    }
    for (int x = 0; x < width_; ++x) At(x, y) = c;
  }
}

void Canvas::AddSoftCircle(double cx, double cy, double radius, const Color& color, double alpha, double softness) {
  const int x0 = std::max(0, static_cast<int>(cx - radius) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(cx + radius) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - radius) - 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(cy + radius) + 1);
  // Full strength inside this radius, fading to nothing at the outer one: radius 100 and softness
  // 0.4 give 60, and a pixel at distance 80 gets half. The minimum softness keeps the fade width
  // above zero, as it is divided by below.
  const double inner = radius * (1.0 - std::clamp(softness, 0.01, 1.0));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d >= radius) continue;
      const double edge = d <= inner ? 1.0 : 1.0 - SmoothStep((d - inner) / (radius - inner));
      Blend(At(x, y), color, alpha * edge);
    }
  }
}

void Canvas::AddHill(double baseY, double amplitude, double wavelength, double phase, const Color& color,
                     double alpha) {
  constexpr double kEdge = 2.5;  // anti-aliased rim in pixels
  for (int x = 0; x < width_; ++x) {
    const double u = 2.0 * kPi * (x / wavelength) + phase;
    // The weights add up to 1, so the crest stays within amplitude of baseY. The second wave's
    // factor of 2.3 is not whole, so the outline does not repeat with each wavelength.
    const double top = baseY - amplitude * (0.7 * std::sin(u) + 0.3 * std::sin(2.3 * u + 1.7 * phase));
    for (int y = std::max(0, static_cast<int>(top - kEdge)); y < height_; ++y) {
      // Half covered where the pixel's centre lies on the crest, rising from 0 to 1 over 2.5
      // pixels around it; the loop starts above the crest to include that rim.
      const double cover = std::clamp((y + 0.5 - top) / kEdge + 0.5, 0.0, 1.0);
      // Fade a little towards the bottom edge so the hill reads as soft haze, not a solid block.
      const double haze = 1.0 - 0.35 * SmoothStep((y - top) / std::max(1.0, height_ - top));
      if (cover > 0.0) Blend(At(x, y), color, alpha * cover * haze);
    }
  }
}

std::vector<uint8_t> Canvas::ToRgb8() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 3);
  size_t i = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color& c = pixels_[static_cast<size_t>(y) * width_ + x];
      const double threshold = (kBayer[y & 7][x & 7] + 0.5) / 64.0;  // in 0..1
      for (double channel : {c.r, c.g, c.b}) {
        const double v = std::clamp(channel, 0.0, 1.0) * 255.0;
        out[i++] = static_cast<uint8_t>(std::clamp(std::floor(v + threshold), 0.0, 255.0));
      }
    }
  }
  return out;
}

}  // namespace backgrounds
