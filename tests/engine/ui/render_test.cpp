#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/Readback.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

bool Near(Color a, Color b, int tol = 12) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Counts pixels in a pixel rectangle that differ clearly from white.
int InkIn(Renderer& r, int x0, int y0, int x1, int y1, bool colourOnly = false) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color c = ReadPixel(r, x, y);
      bool ink = colourOnly ? (std::abs(c.r - c.g) > 40 || std::abs(c.g - c.b) > 40) : (c.r < 128 && c.g < 128 && c.b < 128);
      if (ink) ++n;
    }
  return n;
}

class RenderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    renderer = CreateOffscreenRenderer(540, 960);  // half the canvas
    ASSERT_NE(renderer, nullptr);
    painter = std::make_unique<Painter>(*renderer);
    Load([this](Scene& s) {
      Panel(s.Root(), "red", {100, 100}, {200, 200}, Color{220, 0, 0, 255});
      Object* faded = Box(s.Root(), "faded", {400, 100}, {100, 100});
      faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
      Panel(faded, "green", {0, 0}, {100, 100}, Color{0, 255, 0, 255});
      Object* view = Box(s.Root(), "view", {600, 100}, {400, 200});
      view->AddComponent<RectMask>();
      Panel(view, "blue", {0, 0}, {400, 600}, Color{0, 0, 255, 255});  // runs out of the mask
      Object* label = Box(s.Root(), "label", {100, 600}, {800, 150});
      auto* t = label->AddComponent<Text>();
      t->SetColor(Color::Black());
      t->fontSize = 100;
      t->fontStyle = FontStyle::Bold;
      t->SetText("Hallo Ärger");
      Object* e = Box(s.Root(), "emoji", {100, 900}, {200, 200});
      e->AddComponent<EmojiImage>()->emoji = "\xF0\x9F\x90\xB6";  // dog face
      Panel(s.Root(), "hidden", {600, 900}, {200, 200}, Color{220, 0, 0, 255})->SetActive(false);
      Object* round = Box(s.Root(), "round", {600, 1200}, {200, 200});
      auto* disc = round->AddComponent<Image>();
      disc->kind = ImageKind::Ellipse;
      disc->SetColor(Color{0, 0, 0, 255});
    });
  }
  void Draw() {
    renderer->BeginFrame(Color::White());
    UiRenderer::Draw(*painter);
    renderer->EndFrame();
  }
  Color Px(int x, int y) { return ReadPixel(*renderer, x, y); }
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Painter> painter;
};

TEST_F(RenderTest, ShapesLandWhereTheCanvasPutsThem) {
  Draw();
  EXPECT_TRUE(Near(Px(100, 100), Color{220, 0, 0, 255}));  // canvas (200, 200)
  EXPECT_TRUE(Near(Px(40, 40), Color::White()));           // just outside the red box
  EXPECT_TRUE(Near(Px(225, 75), Color{127, 255, 127, 255}, 20));  // green at half opacity
  EXPECT_TRUE(Near(Px(400, 100), Color{0, 0, 255, 255}));         // inside the mask
  EXPECT_TRUE(Near(Px(400, 200), Color::White()));                // clipped below it
  EXPECT_TRUE(Near(Px(350, 500), Color::White()));                // the inactive box is not drawn
  EXPECT_TRUE(Near(Px(350, 650), Color::Black()));                // disc centre
  EXPECT_TRUE(Near(Px(303, 603), Color::White()));                // disc's box corner
}

TEST_F(RenderTest, TextAndEmojiDrawInsideTheirRects) {
  if (!Fonts::Available()) GTEST_SKIP() << "fonts not installed";
  Draw();
  EXPECT_GT(InkIn(*renderer, 50, 300, 450, 375), 200);  // the label's letters
  EXPECT_EQ(InkIn(*renderer, 50, 380, 450, 440), 0);    // nothing below it
  int emoji = InkIn(*renderer, 50, 450, 150, 550, true);
  if (emoji == 0) GTEST_SKIP() << "no colour emoji font";
  EXPECT_GT(emoji, 500);
  EXPECT_EQ(InkIn(*renderer, 160, 450, 260, 550, true), 0);
}

TEST_F(RenderTest, PictureFileKeepsItsAspectWhenAsked) {
  // A 40 x 20 red picture, written by a renderer of that size.
  std::string path = ::testing::TempDir() + "ui_render_picture.png";
  {
    auto pic = CreateOffscreenRenderer(40, 20);
    pic->BeginFrame(Color{200, 0, 0, 255});
    pic->EndFrame();
    ASSERT_TRUE(pic->SavePng(path));
  }
  Object* o = Box(SceneManager::ActiveScene()->Root(), "picture", {100, 1500}, {200, 200});
  auto* img = o->AddComponent<Image>();
  img->SetPicture(path);
  img->preserveAspect = true;
  Draw();
  // Drawn 200 x 100 in the middle of its 200 x 200 box (pixels 50..150 x 775..825).
  EXPECT_TRUE(Near(Px(100, 800), Color{200, 0, 0, 255}));
  EXPECT_TRUE(Near(Px(100, 760), Color::White()));
  img->preserveAspect = false;
  Draw();
  EXPECT_TRUE(Near(Px(100, 760), Color{200, 0, 0, 255}));
  Log::Capture log;
  img->SetPicture("no/such/picture.png");  // a missing file draws nothing, with a log line
  Draw();
  EXPECT_TRUE(Near(Px(100, 800), Color::White()));
  EXPECT_TRUE(log.Contains("no/such/picture.png"));
}

TEST_F(RenderTest, InvisibleGroupsAreSkippedAndBarsFillTheRest) {
  SceneManager::FindObject("faded")->GetComponent<CanvasGroup>()->SetAlpha(0);
  Draw();
  EXPECT_TRUE(Near(Px(225, 75), Color::White()));
  // A landscape window: the canvas is centred with bars on both sides.
  renderer = CreateOffscreenRenderer(1080, 960);
  painter = std::make_unique<Painter>(*renderer);
  UiCanvas::SetBarColor(Color{40, 40, 40, 255});
  Draw();
  EXPECT_TRUE(Near(Px(10, 480), Color{40, 40, 40, 255}));
  EXPECT_TRUE(Near(Px(1070, 480), Color{40, 40, 40, 255}));
  EXPECT_TRUE(Near(Px(270 + 100, 100), Color{220, 0, 0, 255}));  // red box moved by the bar
}

}  // namespace
}  // namespace engine::uitest
