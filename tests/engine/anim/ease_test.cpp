/*
 * Checks easing functions and keyframe curves purely by value, with no tween, clock or manager
 * involved. The ease tests walk the ease numbers or a table of in, out and in-out triples and
 * compare samples with closed-form values, mirror symmetry and allowed range. The curve tests
 * build curves from helpers or explicit keys, then sample them between, on and outside the keys.
 * Nothing mutable is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"

using namespace engine;

namespace {

// Looping over 0 .. kEaseCount - 1 through this cast needs the enumerators to be contiguous from
// zero.
Ease E(int i) { return static_cast<Ease>(i); }

struct Family {
  Ease in, out, inOut;
};
const Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryEaseStartsAtExactlyZeroEndsAtExactlyOneAndClampsItsInput) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(EaseName(E(i)));
    // Compared exactly, because a bare formula can miss the ends: 2^(10t - 10) gives the 0.03125
    // expected of InExpo at 0.5, but about 0.001 at 0.
    EXPECT_EQ(Evaluate(E(i), 0.f), 0.f);
    EXPECT_EQ(Evaluate(E(i), 1.f), 1.f);
    EXPECT_EQ(Evaluate(E(i), -0.5f), 0.f);
    EXPECT_EQ(Evaluate(E(i), 3.f), 1.f);
    // NaN fails both t < 0 and t > 1, so a clamp built from those two tests alone would let it
    // through.
    EXPECT_EQ(Evaluate(E(i), std::numeric_limits<float>::quiet_NaN()), 0.f);
  }
}

// OutBounce is sampled at 1/2.75 and 2/2.75, where its arcs meet at 1. InBack at 0.5 is about
// 0.338 - 0.425 = -0.088, so a negative result is correct there.
TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::OutBounce, 1 / 2.75f, 1.f},  {Ease::OutBounce, 2 / 2.75f, 1.f},
      {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

// Out is In mirrored through the centre, and InOut joins them: this catches a wrong formula in
// any one of the three.
TEST(Ease, OutMirrorsInAndInOutPassesTheMiddle) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(EaseName(f.in));
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    for (float t = 0.05f; t < 1; t += 0.05f) {
      // With InQuad, out(0.25) must equal 1 - in(0.75) = 1 - 0.5625 = 0.4375.
      EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-4f) << "t=" << t;
      EXPECT_NEAR(Evaluate(f.inOut, t) + Evaluate(f.inOut, 1 - t), 1.f, 1e-4f) << "t=" << t;
    }
  }
}

TEST(Ease, PlainEasesRiseSteadilyWhileBackAndElasticOvershoot) {
  const Ease steady[] = {Ease::Linear, Ease::InSine, Ease::OutQuad, Ease::InOutCubic,
                         Ease::OutQuart, Ease::InQuint, Ease::InOutExpo, Ease::OutCirc};
  for (Ease e : steady) {
    float last = 0;
    // The bound lies slightly above 1 so that rounding in the repeated additions does not drop the
    // last sample; an input just past 1 is clamped.
    for (float t = 0.01f; t <= 1.0001f; t += 0.01f) {
      float v = Evaluate(e, t);
      EXPECT_GE(v, last) << EaseName(e) << " t=" << t;
      EXPECT_LE(v, 1.f);
      last = v;
    }
  }
  // Both extremes start at 0, so an ease that never dips below its start reports a low of exactly
  // 0.
  auto extremes = [](Ease e) {
    float lo = 0, hi = 0;
    for (float t = 0; t <= 1; t += 0.001f) {
      lo = std::fmin(lo, Evaluate(e, t));
      hi = std::fmax(hi, Evaluate(e, t));
    }
    return std::pair{lo, hi};
  };
  EXPECT_NEAR(extremes(Ease::OutBack).second, 1.1f, 0.005f);  // the classic 10 % overshoot
  EXPECT_NEAR(extremes(Ease::InBack).first, -0.1f, 0.005f);
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.2f);
  EXPECT_LE(extremes(Ease::OutBounce).second, 1.f);  // bounces touch 1 but never pass it
  // The samples need not hit a contact point exactly, hence a tolerance here.
  EXPECT_NEAR(extremes(Ease::OutBounce).second, 1.f, 1e-4f);
}

TEST(AnimationCurve, LinearEaseInOutAndConstantHelpers) {
  // The arguments are start time, start value, end time, end value: slope 2, so 2 + 0.5 * 2 = 3.
  AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
  EXPECT_NEAR(line.Evaluate(0.5f), 3, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.5f), 5, 1e-5f);

  AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 10);
  EXPECT_NEAR(s.Evaluate(0.5f), 5, 1e-5f);
  EXPECT_NEAR(s.Evaluate(0.25f) + s.Evaluate(0.75f), 10, 1e-4f);
  EXPECT_LT(s.Evaluate(0.1f), 0.5f);  // flat start: a straight line would be at 1
  EXPECT_NEAR(s.Evaluate(0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-4f);  // smoothstep

  AnimationCurve c = AnimationCurve::Constant(0, 1, 4);
  EXPECT_EQ(c.Evaluate(0.3f), 4);
}

// Keys list time, value, in-tangent, out-tangent.
TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangentsAndClampOutside) {
  // Out-tangent 2 at the first key: h10(0.5) * 2 + h01(0.5) * 1 = 0.125 * 2 + 0.5.
  AnimationCurve steep{{0, 0, 0, 2}, {1, 1, 0, 0}};
  EXPECT_NEAR(steep.Evaluate(0.5f), 0.75f, 1e-5f);

  // Keys given out of order are sorted; the segment is found by time; outside stays clamped.
  AnimationCurve three{{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}};
  ASSERT_EQ(three.Keys().size(), 3u);
  EXPECT_EQ(three.Keys()[1].time, 1);
  EXPECT_NEAR(three.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-5f);
  EXPECT_EQ(three.Evaluate(-4), 0);
  EXPECT_EQ(three.Evaluate(9), 0);
  EXPECT_EQ(three.Evaluate(1), 1);

  // The result is the new key's index after sorting: it lands behind times 0 and 1 and before 2.
  int at = three.AddKey({1.5f, 3, 0, 0});
  EXPECT_EQ(at, 2);
  EXPECT_EQ(three.Evaluate(1.5f), 3);

  // An infinite tangent makes a step.
  float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{{0, 1, 0, inf}, {1, 5, inf, 0}};
  // The left key's value holds right up to the next key's time, where the right key takes over.
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);

  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

}  // namespace
