// The swipe line's points: repeated points dropped, and the optional natural-spline smoothing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/puzzle/wheel/UILine.h"

namespace wheel_test {
namespace {

using engine::Vec2;
using Quillo::UILine;

TEST(WheelLineTest, SetPointsDropsRepeatsAndKeepsStraightLinesUnlessSmoothing) {
  UILine line;
  line.SetPoints({{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 5}, {0, 0}});
  EXPECT_EQ(line.LinePoints(), (std::vector<Vec2>{{0, 0}, {10, 0}, {10, 5}, {0, 0}}));
  line.SetPoints({});
  EXPECT_TRUE(line.LinePoints().empty());

  // Two points stay as they are even with smoothing on.
  line.cubicSpline = true;
  line.SetPoints({{0, 0}, {0, 0}, {4, 4}});
  EXPECT_EQ(line.LinePoints(), (std::vector<Vec2>{{0, 0}, {4, 4}}));
}

TEST(WheelLineTest, SplineSamplesEvenlyFromStartToEndThroughThePoints) {
  UILine line;
  line.cubicSpline = true;
  line.cubicSplinePoints = 3;  // fewer than the points: raised to their number
  const std::vector<Vec2> pts{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}};
  line.SetPoints(pts);
  ASSERT_EQ(line.LinePoints().size(), 5u);
  EXPECT_EQ(line.cubicSplinePoints, 5);
  // Collinear, evenly spaced points: the natural spline is the line itself.
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(line.LinePoints()[i].x, 100.f * i, 1e-3f);
    EXPECT_NEAR(line.LinePoints()[i].y, 0.f, 1e-3f);
  }

  // A bent path: both ends are kept exactly and the curve passes near the corner.
  const std::vector<Vec2> bent{{0, 0}, {100, 0}, {100, 100}};
  const auto s = UILine::SampleNaturalSpline(bent, 41);
  ASSERT_EQ(s.size(), 41u);
  EXPECT_NEAR(s.front().x, 0, 1e-3f);
  EXPECT_NEAR(s.back().x, 100, 1e-3f);
  EXPECT_NEAR(s.back().y, 100, 1e-3f);
  EXPECT_NEAR(s[20].x, 100, 1e-2f);  // half-way along the length is the middle point
  EXPECT_NEAR(s[20].y, 0, 1e-2f);
}

}  // namespace
}  // namespace wheel_test
