// The game controller on the shipped catalogue: starting a level (parsing its file and the
// per-level reset, with and without the board and wheel views) and starting the game scene
// (catalogue load, numbering, save load, views), cold and with the catalogue kept from before.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Paths.h"
#include "game/framework/SaveManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/scene/MainGridScene.h"

namespace {

bool Prepare(benchmark::State& state) {
  engine::Log::SetEcho(false);
  if (!engine::Assets::Exists(Quillo::LoadAssetLevel::kAssetPath)) {
    state.SkipWithError("assets/Data/LoadAssetLevel.json not generated yet");
    return false;
  }
  const auto dir = std::filesystem::temp_directory_path() / "lettrova-bench-controller";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Paths::SetDataDir(dir.string());
  return true;
}

void Finish() {
  engine::SceneManager::Reset();
  engine::Runtime::FlushDestroyed();
  std::filesystem::remove_all(engine::Paths::DataDir());
}

// A scene with only the save manager and the controller: no views to set up.
void BuildControllerOnly(engine::Scene& s) {
  s.CreateObject("SaveManager")->AddComponent<Vesk::SaveManager>();
  s.CreateObject("GameController")->AddComponent<Quillo::GameController>();
}

// Starts level after level through the catalogue, each from its unparsed file.
void StartLevels(benchmark::State& state, Quillo::GameController* gc) {
  const int count = gc->Catalogue().LevelCount();
  int number = 0;
  for (auto _ : state) {
    state.PauseTiming();
    number = number % count + 1;
    Quillo::LevelData* level = gc->Catalogue().FindLevelByGameNumber(number).levelData;
    level->isLoaded = false;  // parse it again, as at its first start
    level->words.clear();
    gc->levelSaveDatas.clear();  // and start it fresh
    state.ResumeTiming();
    gc->StartLevel(number);
  }
  state.counters["levels"] = count;
}

void BM_ControllerStartLevelWithoutViews(benchmark::State& state) {
  if (!Prepare(state)) return;
  engine::SceneManager::Register("bench_controller", BuildControllerOnly);
  engine::SceneManager::Load("bench_controller");
  StartLevels(state, Quillo::GameController::Instance());
  Finish();
}
BENCHMARK(BM_ControllerStartLevelWithoutViews)->Unit(benchmark::kMicrosecond);

void BM_ControllerStartLevelInTheGameScene(benchmark::State& state) {
  if (!Prepare(state)) return;
  Quillo::MainGrid::Register();
  engine::SceneManager::Load(Quillo::MainGrid::kSceneName);
  engine::Runtime::Tick(1 / 60.f);
  StartLevels(state, Quillo::GameController::Instance());
  Finish();
}
BENCHMARK(BM_ControllerStartLevelInTheGameScene)->Unit(benchmark::kMicrosecond);

// Building "Main_Grid" and running its first frame; arg 0: the catalogue is read from its asset
// (the first start of a run), arg 1: the catalogue of an earlier start is reused (a reload).
void BM_GameSceneStartup(benchmark::State& state) {
  if (!Prepare(state)) return;
  Quillo::MainGrid::Register();
  const bool warm = state.range(0) != 0;
  if (warm) {
    engine::SceneManager::Load(Quillo::MainGrid::kSceneName);
    Finish();
    Prepare(state);
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) Quillo::GameController::ClearCatalogueCache();
    state.ResumeTiming();
    engine::SceneManager::Load(Quillo::MainGrid::kSceneName);
    engine::Runtime::Tick(1 / 60.f);
    state.PauseTiming();
    Finish();
    Prepare(state);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameSceneStartup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
