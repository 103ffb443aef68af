#include "Painter.h"

#include <cstdint>

namespace backgrounds {

namespace {

// Small deterministic generator, identical on every machine.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // A value in [lo, hi).
  double Range(double lo, double hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * ((state_ >> 8) / 16777216.0);
  }

 private:
  uint32_t state_;
};

}  // namespace

Canvas Paint(const BackgroundStyle& style, int width, int height) {
  Canvas canvas(width, height);
  canvas.FillVerticalGradient(style.sky);
  Lcg rng(style.seed);
  const double w = width, h = height;

  // One large, very soft light, left or right in the upper third.
  const double glowX = rng.Range(0.0, 1.0) < 0.5 ? rng.Range(0.15, 0.35) * w : rng.Range(0.65, 0.85) * w;
  const double glowY = rng.Range(0.10, 0.22) * h;
  canvas.AddSoftCircle(glowX, glowY, 0.55 * w, style.glow, 0.30, 1.0);
  canvas.AddSoftCircle(glowX, glowY, 0.16 * w, style.glow, 0.45, 0.6);

  // Bokeh: translucent discs, kept mostly near the edges so the board area stays quiet.
  for (int i = 0; i < style.bokehCount; ++i) {
    const bool nearEdge = i % 3 != 0;
    double x = rng.Range(0.0, 1.0);
    if (nearEdge) x = x < 0.5 ? x * 0.5 : 0.5 + (x - 0.5) * 0.5 + 0.25;  // folds into the outer quarters
    const double y = rng.Range(0.04, 0.72) * h;
    const double r = rng.Range(0.035, 0.12) * w;
    canvas.AddSoftCircle(x * w, y, r, style.bokeh, rng.Range(0.10, 0.22), rng.Range(0.35, 0.7));
  }

  // Hills at the bottom, back ones higher and fainter.
  const int hills = static_cast<int>(style.hills.size());
  for (int i = 0; i < hills; ++i) {
    const double base = h * (0.80 + 0.07 * i);
    const double amplitude = h * rng.Range(0.018, 0.035);
    const double wavelength = w * rng.Range(0.9, 1.6);
    const double phase = rng.Range(0.0, 6.283);
    canvas.AddHill(base, amplitude, wavelength, phase, style.hills[static_cast<size_t>(i)], 0.45 + 0.15 * i);
  }
  return canvas;
}

}  // namespace backgrounds
