#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "engine/ui/UiCanvas.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

struct WindowCase {
  const char* name;
  float w, h;
  float scale;
  Vec2 offset;
  std::vector<Rect> bars;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class CanvasMapping : public UiTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CanvasMapping, FitsTheCanvasCentredWithBars) {
  const WindowCase& c = GetParam();
  UiCanvas::SetOutputSize(c.w, c.h);
  EXPECT_FLOAT_EQ(UiCanvas::ScaleFactor(), c.scale);
  EXPECT_NEAR(UiCanvas::Offset().x, c.offset.x, 1e-3);
  EXPECT_NEAR(UiCanvas::Offset().y, c.offset.y, 1e-3);
  // Corners of the canvas land on the inner edges of the bars.
  Vec2 tl = UiCanvas::CanvasToPixels({0, 0}), br = UiCanvas::CanvasToPixels({1080, 1920});
  EXPECT_NEAR(tl.x, c.offset.x, 1e-3);
  EXPECT_NEAR(br.x, c.w - c.offset.x, 1e-2);
  EXPECT_NEAR(br.y, c.h - c.offset.y, 1e-2);
  // The drawing transform agrees with the point mapping, and pixels map back.
  Vec2 p{123, 1700};
  Vec2 px = UiCanvas::CanvasToPixelsTransform().Apply(p);
  EXPECT_NEAR(px.x, UiCanvas::CanvasToPixels(p).x, 1e-3);
  Vec2 back = UiCanvas::PixelsToCanvas(px);
  EXPECT_NEAR(back.x, p.x, 1e-3);
  EXPECT_NEAR(back.y, p.y, 1e-3);
  auto bars = UiCanvas::Bars();
  ASSERT_EQ(bars.size(), c.bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_NEAR(bars[i].x, c.bars[i].x, 1e-2) << i;
    EXPECT_NEAR(bars[i].y, c.bars[i].y, 1e-2) << i;
    EXPECT_NEAR(bars[i].w, c.bars[i].w, 1e-2) << i;
    EXPECT_NEAR(bars[i].h, c.bars[i].h, 1e-2) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasMapping,
    ::testing::Values(
        // Landscape: height limits, bars left and right.
        WindowCase{"landscape", 1920, 1080, 1080.f / 1920, {(1920 - 1080 * 0.5625f) / 2, 0},
                   {{0, 0, 656.25f, 1080}, {1263.75f, 0, 656.25f, 1080}}},
        // Portrait wider than 9:16: height limits again.
        WindowCase{"portrait_wide", 900, 1200, 1200.f / 1920, {(900 - 675) / 2.f, 0},
                   {{0, 0, 112.5f, 1200}, {787.5f, 0, 112.5f, 1200}}},
        // Tall portrait: width limits, bars top and bottom.
        WindowCase{"portrait_tall", 540, 1200, 0.5f, {0, 120}, {{0, 0, 540, 120}, {0, 1080, 540, 120}}},
        // Exactly the canvas aspect: no bars.
        WindowCase{"exact", 540, 960, 0.5f, {0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, WindowPixelsReachThePointerRoutingInCanvasUnits) {
  Object* hit = nullptr;
  Load([&](Scene& s) { hit = Panel(s.Root(), "target", {0, 1800}, {100, 120}); });
  UiCanvas::SetOutputSize(1920, 1080);
  // The bottom-left canvas corner sits at the left bar's edge, at the window's bottom.
  Vec2 px = UiCanvas::CanvasToPixels({50, 1900});
  EXPECT_EQ(EventSystem::Raycast(UiCanvas::PixelsToCanvas(px)), hit);
  EXPECT_EQ(EventSystem::Raycast(UiCanvas::PixelsToCanvas({10, 1070})), nullptr);  // on the bar
}

TEST_F(UiTest, ResizeEventUpdatesTheMapping) {
  EventSystem::HandleInput({InputType::Resized, {1920, 1080}, {}});
  EXPECT_FLOAT_EQ(UiCanvas::ScaleFactor(), 0.5625f);
  EXPECT_EQ(UiCanvas::OutputSize(), (Vec2{1920, 1080}));
}

TEST_F(UiTest, SafeAreaInsetsShrinkTheCanvasRect) {
  UiCanvas::SetOutputSize(540, 960);  // half scale
  Rect full = SafeArea::CanvasRect();
  EXPECT_EQ(full, (Rect{0, 0, 1080, 1920}));
  SafeArea::Set({0, 40, 0, 20});  // pixels
  Rect r = SafeArea::CanvasRect();
  EXPECT_NEAR(r.y, 80, 1e-3);
  EXPECT_NEAR(r.h, 1920 - 80 - 40, 1e-3);
  EXPECT_NEAR(r.w, 1080, 1e-3);
}

}  // namespace
}  // namespace engine::uitest
