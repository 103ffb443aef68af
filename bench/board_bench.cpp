// The crossword board's set-up for a 12 x 12 level once its pools are warm: clearing the last
// level, sizing, 144 slots, the word cells with their letters and coins, the saved progress and
// the layout of the grid. Two 12 x 12 levels take turns, as consecutive levels would.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/ObjectPool.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardView.h"

namespace {

constexpr int kSide = 12;

// A 12 x 12 crossword: full-width words on the even rows, full-height words on four columns,
// read from one random letter grid so every crossing agrees.
std::unique_ptr<Quillo::LevelData> Level12(uint64_t seed) {
  engine::Random::Seed(seed);
  std::vector<std::string> grid(kSide, std::string(kSide, 'A'));
  for (auto& row : grid)
    for (char& c : row) c = char('A' + engine::Random::Range(0, 26));
  nlohmann::json words = nlohmann::json::array();
  for (int r = 0; r < kSide; r += 2)
    words.push_back({{"word", grid[size_t(r)]}, {"awardCoins", r == 4}, {"vertical", false}, {"rowIndex", r},
                     {"colIndex", 0}, {"coinIndices", nlohmann::json::array()}});
  for (int c : {0, 4, 8, 11}) {
    std::string w;
    for (int r = 0; r < kSide; ++r) w += grid[size_t(r)][size_t(c)];
    words.push_back({{"word", w}, {"awardCoins", false}, {"vertical", true}, {"rowIndex", 0}, {"colIndex", c},
                     {"coinIndices", nlohmann::json::array()}});
  }
  auto level = std::make_unique<Quillo::LevelData>();
  level->GameLevelNumber = 1;
  level->ParseLevelText(nlohmann::json{{"id", "bench_" + std::to_string(seed)}, {"type", 0}, {"letters", "ABCDEFG"},
                                       {"words", words}, {"rowCount", kSide}, {"colCount", kSide}}
                            .dump());
  return level;
}

void BM_BoardSetup12x12(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Prefs prefs;
  engine::Prefs::SetCurrent(&prefs);
  engine::SceneManager::Reset();
  engine::Runtime::ClearHooks();
  engine::UiSystem::Reset();
  engine::UiSystem::Install();
  Quillo::MyRemoteConfigGame::RewardCoinWhenFoundWordV2.indexMode = 1;
  Quillo::WordBoardGrid* board = nullptr;
  engine::SceneManager::Register("board_bench", [&board](engine::Scene& s) {
    engine::Object* area = s.CreateObject("board_area");
    area->Transform().Place({0.5f, 0.3f}, {1020, 900});
    board = Quillo::BuildWordBoardGrid(area);
  });
  engine::SceneManager::Load("board_bench");

  Quillo::HouseBuilding pack;
  pack.LoadData();
  std::unique_ptr<Quillo::LevelData> levels[2] = {Level12(1), Level12(2)};
  Quillo::ActiveLevel active[2];
  for (int i = 0; i < 2; ++i) {
    active[i].levelData = levels[i].get();
    active[i].packInfo = &pack;
    active[i].levelSaveData = std::make_shared<Quillo::LevelSaveData>(*levels[i]);
    // Some saved progress to show: one found word and a hinted letter.
    active[i].levelSaveData->foundWords = {levels[i]->Words()[0].Word};
    active[i].levelSaveData->hintIndicesUsed[levels[i]->Words()[1].Word][3] = true;
  }
  board->Setup(active[0]);  // the first level fills the pools
  engine::Runtime::Tick(1 / 60.f);
  board->Setup(active[1]);
  engine::Runtime::Tick(1 / 60.f);

  int next = 0;
  for (auto _ : state) {
    board->Setup(active[next]);
    next ^= 1;
  }
  state.counters["cells"] = double(board->wordBoardCellPool->InstantiatedObjects().size());
  engine::SceneManager::Reset();
  engine::Runtime::FlushDestroyed();
  engine::UiSystem::Uninstall();
  engine::UiSystem::Reset();
  engine::Prefs::SetCurrent(nullptr);
}
BENCHMARK(BM_BoardSetup12x12)->Unit(benchmark::kMicrosecond);

}  // namespace
