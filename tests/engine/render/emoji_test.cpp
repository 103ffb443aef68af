// Colour emoji come from the emoji font's bitmap strike and are scaled when drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
class EmojiTest : public engine::render_test::RenderTest {
 protected:
  // The base set-up has to run first because the probe needs its renderer. Without the font the
  // lookup gives 0 and the test body is skipped.
  void SetUp() override {
    RenderTest::SetUp();
    if (renderer->EmojiTexture("🐶") == 0) GTEST_SKIP() << "Noto Color Emoji not installed";
  }
};

TEST_F(EmojiTest, DogIsAColourPictureFittedIntoItsRect) {
  Vec2 full = renderer->TextureSize(renderer->EmojiTexture("🐶"));
  EXPECT_GT(full.x, 100);
  EXPECT_GT(full.y, 100);
  // The rect is x, y, width, height, so it covers columns 20 to 79 and rows 20 to 59. Pixels
  // outside must stay background.
  painter->Emoji(id, {20, 20, 60, 40}, "🐶");
  int coloured = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      Color c = At(x, y);
      bool inside = x >= 20 && x < 80 && y >= 20 && y < 60;
      if (!inside) {
        EXPECT_EQ(c, engine::render_test::kBackground) << x << "," << y;
      }
      // Grey and white have nearly equal channels and a spread near 0; a pixel such as (200, 150,
      // 90) has 110 and counts as coloured.
      int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      coloured += spread > 60;
    }
  EXPECT_GT(coloured, 100);  // colour, not grey or white
}

TEST_F(EmojiTest, VariationSelectorSequenceIsOnePicture) {
  TextureId sofa = renderer->EmojiTexture("🛋️");
  ASSERT_NE(sofa, 0u);
  Vec2 dog = renderer->TextureSize(renderer->EmojiTexture("🐶"));
  // The sofa is followed by a variation selector. Two glyphs side by side would be about twice as
  // wide as the dog, so 1.5 times is the limit.
  EXPECT_LT(renderer->TextureSize(sofa).x, dog.x * 1.5f);
  EXPECT_NE(renderer->EmojiTexture("🖼️"), 0u);
  EXPECT_EQ(renderer->EmojiTexture("🛋️"), sofa);  // cached
}

TEST_F(EmojiTest, SmallDrawsUseSmallerCopies) {
  TextureId full = renderer->EmojiTexture("🐶");
  TextureId small = renderer->EmojiTextureForSize("🐶", 30);
  EXPECT_NE(small, full);
  // The copy is never smaller than the size asked for, so drawing it at 30 does not enlarge it.
  // For 500 the full picture itself is returned.
  EXPECT_GE(renderer->TextureSize(small).y, 30);
  EXPECT_LT(renderer->TextureSize(small).y, 64);
  EXPECT_EQ(renderer->EmojiTextureForSize("🐶", 500), full);
}

TEST_F(EmojiTest, TextWithoutEmojiGivesNoPictureAndALogLine) {
  Log::Capture capture;
  EXPECT_EQ(renderer->EmojiTexture("abc"), 0u);
  EXPECT_EQ(renderer->EmojiTexture(""), 0u);
  EXPECT_TRUE(capture.Contains("No emoji picture"));
  painter->Emoji(id, {0, 0, 50, 50}, "abc");  // draws nothing, does not crash
  EXPECT_EQ(At(25, 25), engine::render_test::kBackground);
}
}  // namespace
