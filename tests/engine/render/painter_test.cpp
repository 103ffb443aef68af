// Shapes drawn by the painter land on the expected pixels of an offscreen frame.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"

using namespace engine;
using engine::render_test::kInk;

namespace {
class PainterTest : public engine::render_test::RenderTest {};

TEST_F(PainterTest, PixelAlignedRectIsExactAndTransformed) {
  painter->FillRect(id, {20, 30, 40, 10}, kInk);
  // Same rectangle at half size, moved: lands at 100..120 x 100..105.
  painter->FillRect(Affine::Translate({100, 100}) * Affine::Scale({0.5f, 0.5f}), {0, 0, 40, 10}, kInk);
  struct Case { int x, y, red; };
  for (Case c : {Case{20, 30, 255}, Case{59, 39, 255}, Case{40, 35, 255}, Case{19, 35, 0},
                 Case{60, 35, 0}, Case{40, 29, 0}, Case{40, 40, 0}, Case{100, 100, 255},
                 Case{119, 104, 255}, Case{120, 102, 0}, Case{110, 105, 0}})
    EXPECT_EQ(Red(c.x, c.y), c.red) << c.x << "," << c.y;
}

TEST_F(PainterTest, CircleCoversItsDiscWithSoftEdge) {
  painter->FillCircle(id, {100, 100}, 50, kInk);
  EXPECT_EQ(Red(100, 100), 255);
  // Well inside and well outside along several directions.
  for (float a = 0; a < 6.28f; a += 0.5f) {
    int ix = int(100 + 47 * std::cos(a)), iy = int(100 + 47 * std::sin(a));
    int ox = int(100 + 53 * std::cos(a)), oy = int(100 + 53 * std::sin(a));
    EXPECT_EQ(Red(ix, iy), 255) << a;
    EXPECT_EQ(Red(ox, oy), 0) << a;
  }
  // Along the slanted edge some pixels are partly covered (anti-aliased, not jagged).
  int partial = 0;
  for (int y = 55; y < 80; ++y)
    for (int x = 55; x < 80; ++x) partial += Red(x, y) > 20 && Red(x, y) < 235;
  EXPECT_GT(partial, 10);
}

TEST_F(PainterTest, RoundedRectCutsCornersAndStrokeStaysInside) {
  painter->FillRoundedRect(id, {10, 10, 80, 60}, 20, kInk);
  // Radius larger than half the height is clamped to a capsule.
  painter->FillRoundedRect(id, {110, 10, 80, 20}, 500, kInk);
  painter->StrokeRoundedRect(id, {10, 100, 100, 80}, 10, 4, kInk);
  struct Case { int x, y, red; const char* what; };
  for (Case c : {Case{11, 11, 0, "corner cut away"}, Case{50, 11, 255, "top edge"},
                 Case{11, 40, 255, "left edge"}, Case{20, 20, 255, "inside the arc"},
                 Case{150, 20, 255, "capsule middle"}, Case{111, 20, 255, "capsule end"},
                 Case{111, 11, 0, "capsule corner"}, Case{60, 101, 255, "stroke band"},
                 Case{60, 103, 255, "stroke band"}, Case{60, 106, 0, "stroke hole"},
                 Case{60, 140, 0, "stroke hole"}, Case{60, 99, 0, "outside stroke"},
                 Case{111, 140, 0, "outside stroke"}, Case{108, 140, 255, "right band"}})
    EXPECT_EQ(Red(c.x, c.y), c.red) << c.what << " " << c.x << "," << c.y;
}

TEST_F(PainterTest, PolylineCoversJointsAndRoundCaps) {
  // An L: right along y=50, then down along x=150; 20 wide.
  painter->Polyline(id, {{50, 50}, {150, 50}, {150, 150}}, 20, kInk);
  EXPECT_EQ(Red(100, 50), 255);
  EXPECT_EQ(Red(100, 58), 255);
  EXPECT_EQ(Red(100, 62), 0);
  EXPECT_EQ(Red(150, 100), 255);
  // Round join: the outer corner is filled along the diagonal up to the radius, not beyond.
  EXPECT_EQ(Red(156, 44), 255);
  EXPECT_EQ(Red(158, 42), 0);
  EXPECT_EQ(Red(150, 50), 255);
  // Round caps reach half the width past the end points straight on, but not at the corners.
  EXPECT_EQ(Red(42, 50), 255);
  EXPECT_EQ(Red(150, 158), 255);
  EXPECT_EQ(Red(42, 42), 0);
  EXPECT_EQ(Red(158, 158), 0);
}

TEST_F(PainterTest, TranslucentPolylineBlendsOnceAtJoints) {
  Color half = kInk.WithAlpha(0.5f);
  painter->Polyline(id, {{20, 100}, {100, 100}, {160, 40}}, 16, half);
  int body = Red(60, 100);
  EXPECT_NEAR(body, 128, 3);
  // The join and the inside of the turn are blended exactly once.
  EXPECT_NEAR(Red(100, 100), body, 3);
  EXPECT_NEAR(Red(99, 95), body, 3);
  EXPECT_NEAR(Red(103, 104), body, 3);
}

TEST_F(PainterTest, SinglePointPolylineIsADot) {
  painter->Polyline(id, {{100, 100}, {100, 100}}, 20, kInk);
  EXPECT_EQ(Red(100, 100), 255);
  EXPECT_EQ(Red(108, 100), 255);
  EXPECT_EQ(Red(112, 100), 0);
}

TEST_F(PainterTest, ClipStackRestrictsAndRestores) {
  painter->PushClip({50, 50, 100, 100});
  painter->PushClip({100, 0, 200, 200});  // intersects to 100..150
  painter->FillRect(id, {0, 0, 200, 200}, kInk);
  painter->PopClip();
  painter->FillRect(id, {0, 60, 200, 5}, Color{0, 255, 0, 255});
  painter->PushClip({10, 10, 0, 0});  // empty: draws nothing at all
  painter->FillRect(id, {0, 0, 200, 200}, Color{0, 0, 255, 255});
  painter->PopClip();
  painter->PopClip();
  painter->FillRect(id, {0, 190, 10, 10}, kInk);

  EXPECT_EQ(At(120, 120), kInk);
  EXPECT_EQ(At(90, 120), engine::render_test::kBackground);   // outside the inner clip
  EXPECT_EQ(At(160, 120), engine::render_test::kBackground);  // outside the outer clip
  EXPECT_EQ(At(60, 62), (Color{0, 255, 0, 255}));      // outer clip back in force
  EXPECT_EQ(At(40, 62), engine::render_test::kBackground);
  EXPECT_EQ(At(5, 195), kInk);                         // no clip after the last pop
  EXPECT_EQ(At(5, 5).b, 0);
}
}  // namespace
