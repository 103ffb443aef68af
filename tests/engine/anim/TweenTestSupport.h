#pragma once
// Shared pieces of the tween tests: a clean manager per test and a fake UI graphic.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"

namespace anim_test {

/// Starts every test with no tweens, a known seed and a fresh clock.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Tweens::Clear();
    engine::Tweens::Tick(0, 0);  // recycle what the last test left
    engine::Random::Seed(1234);
    engine::Time::Reset();
    engine::Time::SetScale(1);
  }
  void TearDown() override { engine::Tweens::Clear(); }
  /// Ticks `n` frames of `dt` seconds (scaled and unscaled alike).
  static void Run(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Tweens::Tick(dt, dt);
  }
};

/// Offers the four accessors of the UI toolkit's graphics and counts writes; its life token can be
/// killed without freeing it, so a test can see whether a dead target is still touched.
struct FakeGraphic {
  float alpha = 1;
  engine::Color color = engine::Color::White();
  int writes = 0;
  engine::LifeToken life;
  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; ++writes; }
  engine::Color GetColor() const { return color; }
  void SetColor(engine::Color c) { color = c; ++writes; }
  std::weak_ptr<char> LifeWatch() const { return life.Watch(); }
};

}  // namespace anim_test
