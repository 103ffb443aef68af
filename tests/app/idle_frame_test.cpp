// The window draws only frames that differ from the one on screen: through the real game, the
// game screen settles to one frame signature (so the window sleeps), and a visible change (a
// swiped word) gives a new one at once, and drawing the same screen again rasterises no text.
// The pacing rule itself is checked case by case.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/GameStartup.h"
#include "engine/anim/Tweens.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

TEST(FramePacer, DrawsChangedFramesAndSleepsWhileNothingMoves) {
  using engine::FramePacer;
  engine::FramePacer pacer;
  struct Case {
    const char* what;
    uint64_t signature;
    bool animating, sequences, forced;
    bool draw;
    int waitMs;
  };
  const Case cases[] = {
      {"first frame", 7, false, false, false, true, 0},
      {"same picture, nothing runs", 7, false, false, false, false, FramePacer::kIdleWaitMs},
      {"same picture, a sequence waits", 7, false, true, false, false, FramePacer::kSequenceWaitMs},
      {"same picture, a tween runs", 7, true, false, false, false, FramePacer::kAnimatingWaitMs},
      {"new picture", 8, false, false, false, true, 0},
      {"exposed window", 8, false, false, true, true, 0},
      {"back to the old picture", 7, false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FramePacer::Decision d = pacer.Next(c.signature, c.animating, c.sequences, c.forced);
    EXPECT_EQ(d.draw, c.draw);
    EXPECT_EQ(d.waitMs, c.waitMs);
  }
}

class IdleFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-idle-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    ASSERT_TRUE(lettrova::StartGame({}));
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(dir);
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  // Runs frames until the picture has stayed the same for two seconds with no tween left;
  // false when that does not happen within a minute of game time.
  bool Settle() {
    uint64_t last = app->FrameSignatureHash();
    for (int i = 0, same = 0; i < 3600; ++i) {
      app->Step(1);
      const uint64_t now = app->FrameSignatureHash();
      same = now == last && engine::Tweens::Count() == 0 ? same + 1 : 0;
      last = now;
      if (same >= 120) return true;
    }
    return false;
  }
  fs::path dir;
  std::unique_ptr<engine::App> app;
};

TEST_F(IdleFrameTest, SettledScreenKeepsItsSignatureAndChangesShowAtOnce) {
  Send({{"cmd", "advance"}, {"seconds", 3}});
  ASSERT_TRUE(Send({{"cmd", "ads"}, {"consent", true}})["ok"]);  // the new player's ad question
  ASSERT_EQ(Send({{"cmd", "state"}})["screen"], "game");
  // Level 2 (no tutorial hand moving over it).
  ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", 2}})["ok"]);
  ASSERT_TRUE(Settle()) << "the game screen never stops changing";
  const uint64_t settled = app->FrameSignatureHash();

  const json words = Send({{"cmd", "state"}})["level"]["words"];
  ASSERT_FALSE(words.empty());
  ASSERT_TRUE(Send({{"cmd", "swipe"}, {"word", words[0]}})["ok"]);
  app->Step(1);
  EXPECT_NE(app->FrameSignatureHash(), settled) << "a found word did not change the frame";
  EXPECT_TRUE(Settle()) << "the game screen never stops changing after a word";
  EXPECT_NE(app->FrameSignatureHash(), settled) << "the found word left no trace on the board";
}

TEST_F(IdleFrameTest, RedrawingTheSameScreenRasterisesNoText) {
  Send({{"cmd", "advance"}, {"seconds", 3}});
  ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", 2}})["ok"]);
  ASSERT_TRUE(Settle());
  auto renderer = engine::CreateOffscreenRenderer(540, 960);
  auto* sdl = dynamic_cast<engine::SdlRenderer*>(renderer.get());
  ASSERT_NE(sdl, nullptr);
  engine::Painter painter(*renderer);
  auto draw = [&] {
    renderer->BeginFrame(engine::Color::Hex(0x1d2433));
    engine::UiRenderer::Draw(painter);
    renderer->EndFrame();
  };
  draw();
  const uint64_t first = sdl->RasterisedTextCount();
  EXPECT_GT(first, 0u);  // the level number, the coin counter, the wheel's letters
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_EQ(sdl->RasterisedTextCount(), first) << "texts were rasterised again for an unchanged screen";
}

}  // namespace
