// Frame cost of the engine core: an empty scene, and a scene of many idle components.
#include <benchmark/benchmark.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {
// Times Runtime::Tick on a loaded scene, once with a builder that adds nothing and once with 2,000
// Idle components whose Update only bumps a counter. Scenes are loaded before the timed loop and
// reset after it, so neither step counts towards the frame cost.
class Idle : public Component {
  ENGINE_COMPONENT(Idle)
 public:
  int ticks = 0;
  void Update() override { ticks++; }
};
}  // namespace

static void BM_EmptySceneFrame(benchmark::State& state) {
  SceneManager::Register("empty", [](Scene&) {});
  SceneManager::Load("empty");
  for (auto _ : state) Runtime::Tick(1 / 60.f);
  SceneManager::Reset();
}
BENCHMARK(BM_EmptySceneFrame);

static void BM_Frame2000Components(benchmark::State& state) {
  SceneManager::Register("many", [](Scene& s) {
    Object* root = s.CreateObject("root");
    // 100 rows of 20 cells make the 2,000 components; the root and the rows get none.
    for (int i = 0; i < 100; ++i) {
      Object* row = root->CreateChild("row");
      for (int j = 0; j < 20; ++j) row->CreateChild("cell")->AddComponent<Idle>();
    }
  });
  SceneManager::Load("many");
  for (auto _ : state) Runtime::Tick(1 / 60.f);
  SceneManager::Reset();
}
BENCHMARK(BM_Frame2000Components);
