// Frames can be read back and saved as PNG; pictures load from files.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class ScreenshotTest : public engine::render_test::RenderTest {
 protected:
  // Named after the process id so that parallel runs do not share it; it is created and removed
  // around each test.
  fs::path dir = fs::temp_directory_path() / ("lettrova_render_" + std::to_string(::getpid()));
  void SetUp() override {
    RenderTest::SetUp();
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ScreenshotTest, SavePngWritesTheFinishedFrame) {
  painter->FillRect(id, {10, 10, 20, 20}, engine::render_test::kInk);
  // Ended directly because SavePng works on a finished frame.
  renderer->EndFrame();
  std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(renderer->SavePng(path));

  SDL_Surface* img = IMG_Load(path.c_str());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 200);
  EXPECT_EQ(img->h, 200);
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever format the PNG was
  // loaded in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are pitch bytes apart, which may be more than width x 4, so the offset must use the
  // pitch.
  auto px = [&](int x, int y) { return static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
  EXPECT_EQ(px(15, 15)[0], 255);
  EXPECT_EQ(px(15, 15)[1], 0);
  EXPECT_EQ(px(50, 50)[0], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(img);

  // The saved file loads back as a texture of the same size; a missing file is logged once.
  TextureId tex = renderer->LoadTexture(path);
  EXPECT_EQ(renderer->TextureSize(tex), (Vec2{200, 200}));
  EXPECT_EQ(renderer->LoadTexture(path), tex);
  Log::Capture capture;
  std::string missing = (dir / "missing.png").string();
  EXPECT_EQ(renderer->LoadTexture(missing), 0u);
  EXPECT_EQ(renderer->LoadTexture(missing), 0u);
  // The failure is remembered as well: two attempts, one log line.
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(ScreenshotTest, LastFinishedFrameSurvivesTheNextOne) {
  painter->FillRect(id, {0, 0, 200, 200}, engine::render_test::kInk);
  renderer->EndFrame();
  // This test begins and ends frames itself, because the fixture's At() ends a frame only once.
  renderer->BeginFrame(Color{0, 0, 255, 255});
  painter->FillRect(id, {0, 0, 100, 100}, Color{0, 255, 0, 255});
  // The open frame already has green here, yet red is read: readback takes the last finished
  // frame.
  EXPECT_EQ(ReadPixel(*renderer, 50, 50), engine::render_test::kInk);
  // Reading mid-frame keeps the frame's clip in force.
  painter->PushClip({0, 0, 10, 10});
  EXPECT_EQ(ReadPixel(*renderer, 150, 150), engine::render_test::kInk);
  // Fills the whole frame on purpose. If the readback had dropped the clip, white would also cover
  // (50, 50) and (150, 150), which must end up green and blue.
  painter->FillRect(id, {0, 0, 200, 200}, Color::White());
  painter->PopClip();
  renderer->EndFrame();
  EXPECT_EQ(ReadPixel(*renderer, 5, 5), Color::White());
  EXPECT_EQ(ReadPixel(*renderer, 50, 50), (Color{0, 255, 0, 255}));
  EXPECT_EQ(ReadPixel(*renderer, 150, 150), (Color{0, 0, 255, 255}));
}

TEST_F(ScreenshotTest, FailuresAreLoggedNotFatal) {
  // A separate renderer is needed because this one must never have ended a frame.
  auto fresh = CreateOffscreenRenderer(10, 10);
  Log::Capture capture;
  EXPECT_FALSE(fresh->SavePng((dir / "none.png").string()));  // no frame finished yet
  EXPECT_TRUE(capture.Contains("No finished frame"));
  renderer->EndFrame();
  // Missing parent directories are not created; the save fails and is logged.
  EXPECT_FALSE(renderer->SavePng((dir / "no/such/dir/x.png").string()));
  EXPECT_TRUE(capture.Contains("Screenshot not saved"));
  // A zero width yields no renderer, so callers must check for null.
  EXPECT_EQ(CreateOffscreenRenderer(0, 10), nullptr);
}
}  // namespace
