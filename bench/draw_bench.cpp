// The full game screen of a 7-letter level (board, wheel, buttons, texts) drawn into a 540 x 960
// offscreen renderer: one frame as the window draws it, with its draw calls as a counter, and the
// pass that only tells whether a frame changed (the idle window's cost per check).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"

namespace {

constexpr int kSevenLetterLevel = 183;  // "HTACGEM", a crossword board of six words

// A headless game showing level 183, settled (no animation running). Null when it did not start.
engine::App* GameScreen() {
  static std::unique_ptr<engine::App> app = [] {
    engine::Log::SetEcho(false);
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("lettrova-draw-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    auto a = std::make_unique<engine::App>(o);
    if (!a->Init() || !lettrova::StartGame({})) return std::unique_ptr<engine::App>();
    a->Advance(3);
    Quillo::GameController* gc = Quillo::GameController::Instance();
    if (!gc) return std::unique_ptr<engine::App>();
    gc->StartLevel(kSevenLetterLevel);
    a->Advance(5);
    const Quillo::LevelData* level = gc->CurrentActiveLevel.levelData;
    if (!level || level->GameLevelNumber != kSevenLetterLevel) return std::unique_ptr<engine::App>();
    return a;
  }();
  return app.get();
}

void Draw(engine::Renderer& target) {
  engine::Painter painter(target);
  const engine::Vec2 size = target.OutputSize();
  engine::UiCanvas::SetOutputSize(size.x, size.y);
  target.BeginFrame(engine::Color::Hex(0x1d2433));
  engine::UiRenderer::Draw(painter);
  target.EndFrame();
}

void BM_DrawGameScreen7Letters(benchmark::State& state) {
  if (!GameScreen()) {
    state.SkipWithError("the game did not reach level 183");
    return;
  }
  auto offscreen = engine::CreateOffscreenRenderer(540, 960);
  engine::FrameSignature count(*offscreen);
  Draw(count);
  Draw(*offscreen);  // the first frame rasterises the texts; later ones reuse them
  for (auto _ : state) Draw(*offscreen);
  state.counters["draw_calls"] = count.DrawCalls();
}
BENCHMARK(BM_DrawGameScreen7Letters)->Unit(benchmark::kMillisecond);

void BM_GameScreenChangeCheck(benchmark::State& state) {
  if (!GameScreen()) {
    state.SkipWithError("the game did not reach level 183");
    return;
  }
  auto offscreen = engine::CreateOffscreenRenderer(540, 960);
  engine::FrameSignature signature(*offscreen);
  Draw(*offscreen);
  for (auto _ : state) {
    Draw(signature);
    benchmark::DoNotOptimize(signature.Hash());
  }
}
BENCHMARK(BM_GameScreenChangeCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
