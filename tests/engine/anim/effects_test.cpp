#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

class EffectsTest : public anim_test::TweenTest {
 protected:
  std::unique_ptr<Object> o = Object::Create("x");
  RectTransform& Rt() { return o->Transform(); }

  // Runs until no tween is left (or `maxFrames`), recording `read()` every frame.
  template <class F>
  std::vector<Vec2> Trace(F read, int maxFrames = 200, float dt = 1 / 60.f) {
    std::vector<Vec2> out;
    for (int i = 0; i < maxFrames && Tweens::Count() > 0; ++i) {
      Tweens::Tick(dt, dt);
      out.push_back(read());
    }
    return out;
  }
};

TEST_F(EffectsTest, PunchesSwingAroundTheStartAndReturnToItExactly) {
  struct Case {
    std::string name;
    std::function<Tween&(Object*, float elasticity)> make;
    std::function<Vec2(Object*)> read;  // offset of the animated value from its start
  } cases[] = {
      {"scale", [](Object* x, float e) -> Tween& { return Tweens::PunchScale(x, 0.5f, 0.6f, 10, e); },
       [](Object* x) { return x->Transform().LocalScale() - Vec2{1.2f, 1.2f}; }},
      {"position", [](Object* x, float e) -> Tween& { return Tweens::PunchPosition(x, {0, -40}, 0.6f, 10, e); },
       [](Object* x) { return Vec2{-(x->Transform().AnchoredPosition().y - 7) / 80, 0}; }},
      {"rotation", [](Object* x, float e) -> Tween& { return Tweens::PunchRotation(x, 15, 0.6f, 10, e); },
       [](Object* x) { return Vec2{(x->Transform().Rotation() - 3) / 30, 0}; }},
  };
  for (const Case& c : cases) {
    for (float elasticity : {1.f, 0.f}) {
      SCOPED_TRACE(c.name + " elasticity " + std::to_string(elasticity));
      Tweens::Clear();
      Rt().SetLocalScale({1.2f, 1.2f});
      Rt().SetAnchoredPosition({0, 7});
      Rt().SetRotation(3);
      c.make(o.get(), elasticity);
      // Offsets are normalised so the punch's own direction is +0.5 on x.
      float hi = 0, lo = 0;
      for (Vec2 v : Trace([&] { return c.read(o.get()); })) {
        hi = std::fmax(hi, v.x);
        lo = std::fmin(lo, v.x);
      }
      EXPECT_GT(hi, 0.35f);
      EXPECT_LE(hi, 0.5f);
      if (elasticity > 0) EXPECT_LT(lo, -0.2f);  // swings past the start the other way
      else EXPECT_GE(lo, 0.f);
      EXPECT_EQ(Rt().LocalScale(), Vec2(1.2f, 1.2f));
      EXPECT_EQ(Rt().AnchoredPosition(), Vec2(0, 7));
      EXPECT_EQ(Rt().Rotation(), 3);
    }
  }
}

TEST_F(EffectsTest, ShakeJittersWithinItsStrengthFadesOutAndEndsAtTheStart) {
  Rt().SetAnchoredPosition({100, 200});
  Tweens::ShakePosition(o.get(), Vec2{10, 0}, 0.5f);  // a wrong word's horizontal shake
  std::vector<Vec2> trace = Trace([&] { return Rt().AnchoredPosition() - Vec2{100, 200}; });
  ASSERT_GT(trace.size(), 20u);
  // Five jitter points 0.1 s apart at strengths 10, 7.5, 5, 2.5 and 0: after 1/3 s no offset
  // can exceed 5.
  float peak = 0, late = 0;
  int signChanges = 0;
  for (size_t i = 0; i < trace.size(); ++i) {
    EXPECT_EQ(trace[i].y, 0);  // no strength on y: y never moves
    float size = std::fabs(trace[i].x);
    EXPECT_LE(size, 10.f);
    peak = std::fmax(peak, size);
    if ((i + 1) / 60.f > 1 / 3.f) late = std::fmax(late, size);
    if (i > 0 && trace[i].x * trace[i - 1].x < 0) ++signChanges;
  }
  EXPECT_GT(peak, 2.5f);
  EXPECT_LE(late, 5.f + 1e-3f);
  EXPECT_GE(signChanges, 1);
  EXPECT_EQ(Rt().AnchoredPosition(), Vec2(100, 200));

  Rt().SetRotation(5);
  Tweens::ShakeRotation(o.get(), 20, 0.4f, 10, 90, false);  // without fade-out it still comes home
  Trace([&] { return Vec2{}; });
  EXPECT_EQ(Rt().Rotation(), 5);
}

TEST_F(EffectsTest, ShakesRepeatWithTheSameSeed) {
  auto run = [&](uint64_t seed) {
    Random::Seed(seed);
    Rt().SetLocalScale({1, 1});
    Tweens::ShakeScale(o.get(), 0.3f, 0.5f);
    return Trace([&] { return Rt().LocalScale(); });
  };
  std::vector<Vec2> first = run(42);
  EXPECT_EQ(run(42), first);
  EXPECT_NE(run(43), first);
}

// A swing that starts while another is under way, or is cut short, must leave the element at its
// resting value: coins landing on the counter one after another punch its icon every 0.1 s.
TEST_F(EffectsTest, OverlappingOrKilledSwingsReturnToTheRestingValue) {
  struct Case {
    std::string name;
    std::function<void(Object*)> play;  // runs some frames, leaves what it started running
  } cases[] = {
      {"a punch every 0.1 s, twelve times", [this](Object* x) {
         for (int i = 0; i < 12; ++i) {
           Tweens::PunchScale(x, 0.2f, 0.25f, 6, 0.5f);
           Run(6, 1 / 60.f);
         }
       }},
      {"a delayed punch that starts mid-swing", [this](Object* x) {
         Tweens::PunchScale(x, 0.5f, 0.6f);
         Tweens::PunchScale(x, 0.5f, 0.6f).SetDelay(0.05f);
         Run(4, 1 / 60.f);
       }},
      {"a back-and-forth scale started mid-punch", [this](Object* x) {
         Tweens::PunchScale(x, 0.5f, 0.6f);
         Run(3, 1 / 60.f);
         Tweens::Scale(x, 1.5f, 0.3f).SetLoops(2, LoopType::Yoyo);
         Tweens::ShakeScale(x, 0.3f, 0.2f);
       }},
      {"punches killed mid-swing", [this](Object* x) {
         Tweens::PunchScale(x, 0.5f, 0.6f);
         Run(3, 1 / 60.f);
         Tweens::PunchScale(x, 0.5f, 0.6f);
         Run(3, 1 / 60.f);
         EXPECT_NE(x->Transform().LocalScale(), Vec2(1.2f, 1.2f));
         Tweens::Kill(x);
         EXPECT_EQ(x->Transform().LocalScale(), Vec2(1.2f, 1.2f));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tweens::Clear();
    Rt().SetLocalScale({1.2f, 1.2f});
    c.play(o.get());
    float peak = 0;
    for (Vec2 v : Trace([&] { return Rt().LocalScale(); })) peak = std::fmax(peak, v.x);
    EXPECT_LE(peak, 1.2f * 1.5f + 1e-4f);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(Rt().LocalScale(), Vec2(1.2f, 1.2f));
  }
}

TEST_F(EffectsTest, MoveWorldLandsThePivotOnACanvasPoint) {
  auto parent = Object::Create("coins");
  parent->Transform().Place({0.5f, 0.5f}, {400, 400}, {-120, 60});
  parent->Transform().SetLocalScale({2, 2});
  Object* coin = parent->CreateChild("coin");
  coin->Transform().Place({0, 0}, {40, 40}, {10, 10});
  const Vec2 counter{900, 80};
  Tweens::MoveWorld(coin, counter, 0.4f).SetDelay(0.1f);
  Tweens::Tick(0.05f, 0.05f);
  parent->Transform().SetAnchoredPosition({-100, 60});  // the target is resolved at the start
  for (int i = 0; i < 10; ++i) Tweens::Tick(0.05f, 0.05f);
  Vec2 landed = coin->Transform().WorldPosition();
  EXPECT_NEAR(landed.x, counter.x, 1e-2f);
  EXPECT_NEAR(landed.y, counter.y, 1e-2f);
}

}  // namespace
