// Text metrics for layout and text drawn through the offscreen renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Fonts.h"

using namespace engine;

namespace {
class RenderTextTest : public engine::render_test::RenderTest {
 protected:
  void SetUp() override {
    if (!Fonts::Available()) GTEST_SKIP() << "Noto Sans not installed";
    RenderTest::SetUp();
  }
};

TEST_F(RenderTextTest, MeasureGrowsWithTextAndSize) {
  const FontStyle styles[] = {FontStyle::Regular, FontStyle::Bold};
  for (FontStyle s : styles) {
    Vec2 gr = Fonts::Measure("Gr", s, 40), groesse = Fonts::Measure("Größe", s, 40);
    EXPECT_GT(groesse.x, gr.x * 1.8f);
    EXPECT_GT(Fonts::Measure("Größer", s, 40).x, groesse.x);
    EXPECT_EQ(gr.y, groesse.y);  // one line: height does not depend on the text
    // Linear in size, so best-fit loops can rely on it.
    Vec2 big = Fonts::Measure("Größe", s, 80);
    EXPECT_NEAR(big.x, groesse.x * 2, 0.01f);
    EXPECT_NEAR(big.y, groesse.y * 2, 0.01f);
    EXPECT_NEAR(Fonts::LineHeight(s, 80), Fonts::LineHeight(s, 40) * 2, 0.01f);
    EXPECT_GT(Fonts::LineHeight(s, 40), 40);
  }
  EXPECT_GT(Fonts::Measure("Größe", FontStyle::Bold, 40).x, Fonts::Measure("Größe", FontStyle::Regular, 40).x);
  EXPECT_EQ(Fonts::Measure("", FontStyle::Regular, 40).x, 0);
  // Broken UTF-8 still measures (as replacement characters) instead of failing.
  EXPECT_GT(Fonts::Measure("a\xC3", FontStyle::Regular, 40).x, Fonts::Measure("a", FontStyle::Regular, 40).x);
}

TEST_F(RenderTextTest, DrawnTextIsTintedAndAsWideAsMeasured) {
  const char* text = "Übung Maß";
  Vec2 size = Fonts::Measure(text, FontStyle::Bold, 32);
  painter->Text(id, {10, 20}, text, FontStyle::Bold, 32, engine::render_test::kInk);
  int inked = 0, minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      Color c = At(x, y);
      EXPECT_EQ(c.g, 0);  // tint colour, nothing else
      if (c.r > 128) {
        ++inked;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
  EXPECT_GT(inked, 200);
  EXPECT_GE(minX, 10);
  EXPECT_GE(minY, 20);
  EXPECT_LE(maxY, 20 + size.y);
  // Ink spans the measured width within a few pixels of side bearing.
  EXPECT_NEAR(float(maxX - minX + 1), size.x, 6.f);
}

TEST_F(RenderTextTest, TextTexturesAreCachedAndScaleWithPixelSize) {
  TextureId a = renderer->TextTexture("Größe", FontStyle::Regular, 30);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(renderer->TextTexture("Größe", FontStyle::Regular, 30), a);
  TextureId b = renderer->TextTexture("Größe", FontStyle::Regular, 60);
  EXPECT_NE(b, a);
  EXPECT_NEAR(renderer->TextureSize(b).x, renderer->TextureSize(a).x * 2, 4);
  EXPECT_NE(renderer->TextTexture("Größe", FontStyle::Bold, 30), a);
  EXPECT_EQ(renderer->TextTexture("", FontStyle::Regular, 30), 0u);
}
}  // namespace
