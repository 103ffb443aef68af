/*
 * Treats the icon as a function of position rather than drawing shapes into a buffer. PaintIcon
 * asks Sample for the colour at 16 points inside each pixel and averages them; Sample stacks tile,
 * wheel, swipe line and discs with Over, later layers on top. The shapes are hard-edged in
 * unit-square coordinates, so the averaging alone softens edges and the design scales with the
 * size.
 */
#include "Icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace backgrounds {

namespace {

struct Rgba {
  double r, g, b, a;
};

constexpr double kPi = 3.14159265358979323846;

// Distance from p to the segment a-b.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  // Clamping t keeps the nearest point on the segment, which gives the swipe line round ends; if a
  // and b coincide, the distance is to that point.
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (ax + dx * t), py - (ay + dy * t));
}

// Whether p lies in the square [0,1]² with corners rounded by radius r.
bool InRoundedSquare(double x, double y, double r) {
  // The nearest point of the inner square spanned by the corner centres. With r = 0.2, (0.05,
  // 0.05) is 0.212 away and falls outside, while (0.05, 0.5) is 0.15 away and stays in. Needs r <=
  // 0.5, or the clamp bounds cross.
  const double cx = std::clamp(x, r, 1 - r), cy = std::clamp(y, r, 1 - r);
  return x >= 0 && x <= 1 && y >= 0 && y <= 1 && std::hypot(x - cx, y - cy) <= r;
}

// Colours are not premultiplied going in or out, hence the division by a.
Rgba Over(const Rgba& under, const Rgba& top) {
  const double a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// The icon's colour at a point of the unit square (y down).
Rgba Sample(double x, double y) {
  Rgba c{0, 0, 0, 0};
  if (!InRoundedSquare(x, y, 0.2)) return c;
  // Tile: the pack green, lighter at the top.
  const double t = y;
  c = {(120 - 40 * t) / 255, (214 - 30 * t) / 255, (72 - 30 * t) / 255, 1};
  const double wx = 0.5, wy = 0.52, wheel = 0.34;
  const double d = std::hypot(x - wx, y - wy);
  if (d <= wheel) c = Over(c, {1, 1, 1, 0.96});
  // Five letter discs on the ring; the swipe line joins three of them, which show selected.
  const double ring = 0.215;
  double lx[5], ly[5];
  for (int i = 0; i < 5; ++i) {
    const double angle = -kPi / 2 + i * 2 * kPi / 5;
    lx[i] = wx + ring * std::cos(angle);
    ly[i] = wy + ring * std::sin(angle);
  }
  const Rgba green{97 / 255.0, 201 / 255.0, 49 / 255.0, 1};
  const Rgba grey{206 / 255.0, 214 / 255.0, 222 / 255.0, 1};
  // These indices must match the even ones counted as selected below. The line is drawn first so
  // the discs cover its joints.
  const int swipe[3] = {0, 2, 4};
  for (int k = 0; k + 1 < 3; ++k)
    if (SegmentDistance(x, y, lx[swipe[k]], ly[swipe[k]], lx[swipe[k + 1]], ly[swipe[k + 1]]) <= 0.03)
      c = Over(c, green);
  for (int i = 0; i < 5; ++i) {
    const bool selected = i % 2 == 0;
    const double r = std::hypot(x - lx[i], y - ly[i]);
    if (r <= 0.062) c = Over(c, selected ? green : grey);
    if (selected && r <= 0.026) c = Over(c, {1, 1, 1, 1});
  }
  return c;
}

}  // namespace

std::vector<uint8_t> PaintIcon(int size) {
  std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4);
  constexpr int kSub = 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const Rgba s = Sample((x + (sx + 0.5) / kSub) / size, (y + (sy + 0.5) / kSub) / size);
          r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;  // premultiplied
        }
      uint8_t* p = &out[(static_cast<size_t>(y) * size + x) * 4];
      const double n = kSub * kSub;
      auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      // Dividing by the summed alpha keeps edge colours from darkening: with 4 of 16 samples
      // inside the tile the green stays full and only alpha drops, to 0.25, stored as 64.
      p[0] = byte(a > 0 ? r / a : 0);
      p[1] = byte(a > 0 ? g / a : 0);
      p[2] = byte(a > 0 ? b / a : 0);
      p[3] = byte(a / n);
    }
  return out;
}

bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int size, const std::string& path) {
  // The surface borrows the pixels, so rgba must hold size * size * 4 bytes and outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size, size, 32,
                                                            size * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    std::fprintf(stderr, "cannot create surface: %s\n", SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace backgrounds
