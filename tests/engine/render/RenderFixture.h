#pragma once
// Shared helpers for drawing tests: an offscreen renderer and pixel checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Painter.h"
#include "engine/render/Readback.h"

namespace engine::render_test {

inline constexpr Color kBackground{0, 0, 0, 255};
inline constexpr Color kInk{255, 0, 0, 255};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = CreateOffscreenRenderer(200, 200);
    ASSERT_NE(renderer, nullptr);
    painter = std::make_unique<Painter>(*renderer);
    renderer->BeginFrame(kBackground);
  }
  // Finishes the frame and returns the pixel at (x, y).
  Color At(int x, int y) {
    if (!finished) renderer->EndFrame(), finished = true;
    return ReadPixel(*renderer, x, y);
  }
  // Red channel only: the ink is pure red on black, so red measures coverage.
  int Red(int x, int y) { return At(x, y).r; }

  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Painter> painter;
  bool finished = false;
  Affine id;
};

}  // namespace engine::render_test
