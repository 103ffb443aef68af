/*
 * Turns a list of points into the line that Draw hands to the painter. SetPoints drops consecutive
 * repeats and, with smoothing on, replaces the points by samples of a cubic spline, solved
 * separately for x and y over the distance travelled. Draw uses the stored points as they are, so
 * a changed smoothing setting takes effect at the next SetPoints.
 */
#include "game/puzzle/wheel/UILine.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace Quillo {

namespace {

// Second derivatives of a natural cubic spline through (t[i], y[i]) (tridiagonal solve).
std::vector<double> NaturalSecondDerivatives(const std::vector<double>& t, const std::vector<double>& y) {
  const size_t n = t.size();
  std::vector<double> m(n, 0.0), c(n, 0.0), d(n, 0.0);
  // Forward sweep over the inner points. Neighbouring t values must differ, since h0 and h1 are
  // divisors; the caller skips zero steps for this.
  for (size_t i = 1; i + 1 < n; ++i) {
    const double h0 = t[i] - t[i - 1], h1 = t[i + 1] - t[i];
    const double a = h0, b = 2 * (h0 + h1), cc = h1;
    const double r = 6 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    const double denom = b - a * c[i - 1];
    c[i] = cc / denom;
    d[i] = (r - a * d[i - 1]) / denom;
  }
  // The test compares i before lowering it: with n = 4 the body runs for i = 2, then 1. Both end
  // values stay 0, which makes the spline natural.
  for (size_t i = n - 1; i-- > 1;) m[i] = d[i] - c[i] * m[i + 1];
  return m;
}

double Evaluate(const std::vector<double>& t, const std::vector<double>& y, const std::vector<double>& m,
                size_t k, double s) {
  const double h = t[k + 1] - t[k];
  const double a = (t[k + 1] - s) / h, b = (s - t[k]) / h;
  return a * y[k] + b * y[k + 1] + ((a * a * a - a) * m[k] + (b * b * b - b) * m[k + 1]) * h * h / 6.0;
}

}  // namespace

std::vector<engine::Vec2> UILine::SampleNaturalSpline(const std::vector<engine::Vec2>& points, int samples) {
  if (points.size() < 3 || samples < 2) return points;
  std::vector<double> t{0.0}, xs{points[0].x}, ys{points[0].y};
  for (size_t i = 1; i < points.size(); ++i) {
    const double step = engine::Vec2::Distance(points[i - 1], points[i]);
    if (step <= 1e-9) continue;  // repeated points give no parameter step
    t.push_back(t.back() + step);
    xs.push_back(points[i].x);
    ys.push_back(points[i].y);
  }
  if (t.size() < 3) return points;
  const auto mx = NaturalSecondDerivatives(t, xs);
  const auto my = NaturalSecondDerivatives(t, ys);
  const double total = t.back();
  std::vector<engine::Vec2> out;
  out.reserve(size_t(samples));
  // The segment index moves forward only, because s grows with each sample, and stops at the last
  // segment so that k + 1 stays valid.
  size_t k = 0;
  for (int i = 0; i < samples; ++i) {
    const double s = total * i / (samples - 1);
    while (k + 2 < t.size() && s > t[k + 1]) ++k;
    out.push_back({float(Evaluate(t, xs, mx, k, s)), float(Evaluate(t, ys, my, k, s))});
  }
  return out;
}

void UILine::SetPoints(const std::vector<engine::Vec2>& points) {
  linePoints.clear();
  for (const engine::Vec2& p : points)
    if (linePoints.empty() || !(linePoints.back() == p)) linePoints.push_back(p);
  if (cubicSpline && linePoints.size() >= 3) {
    // The raised count stays in the field for later calls.
    cubicSplinePoints = std::max(cubicSplinePoints, int(linePoints.size()));
    linePoints = SampleNaturalSpline(linePoints, cubicSplinePoints);
  }
}

void UILine::Draw(engine::Painter& painter, const engine::Affine& localToPixels, float alpha) {
  if (linePoints.size() < 2 || thickness <= 0) return;
  const engine::Color c = DrawColor(alpha);
  if (c.a == 0) return;
  // The painter builds the quads, round caps and round joins, with arcs at least as fine as
  // the output size needs.
  painter.Polyline(localToPixels, linePoints, thickness, c);
}

}  // namespace Quillo
