// Level catalogue on the shipped assets: loading the root asset, numbering every level at start-up
// (must open no level file) and starting one level (lazy parse of its file).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"

namespace {

bool ShippedCatalogueExists() {
  engine::Log::SetEcho(false);
  return engine::Assets::Exists(Quillo::LoadAssetLevel::kAssetPath);
}

// One loaded catalogue shared by the benchmarks that do not measure the load itself.
Quillo::LevelCatalogue* SharedCatalogue() {
  static std::unique_ptr<Quillo::LevelCatalogue> catalogue = [] {
    auto c = std::make_unique<Quillo::LevelCatalogue>();
    if (!ShippedCatalogueExists() || !c->Load()) c.reset();
    return c;
  }();
  return catalogue.get();
}

void BM_CatalogueLoadRootAsset(benchmark::State& state) {
  if (!ShippedCatalogueExists()) {
    state.SkipWithError("assets/Data/LoadAssetLevel.json not generated yet");
    return;
  }
  for (auto _ : state) {
    Quillo::LoadAssetLevel asset;
    benchmark::DoNotOptimize(asset.Load());
  }
}
BENCHMARK(BM_CatalogueLoadRootAsset)->Unit(benchmark::kMillisecond);

void BM_CatalogueNumberAllLevels(benchmark::State& state) {
  Quillo::LevelCatalogue* c = SharedCatalogue();
  if (!c) {
    state.SkipWithError("assets/Data/LoadAssetLevel.json not generated yet");
    return;
  }
  const bool variantB = state.range(0) != 0;
  engine::Assets::ResetLoadCount();
  for (auto _ : state) {
    c->LoadAssetHouseInfo(variantB);
    c->CreateCategoryLevelDatas();
    benchmark::DoNotOptimize(c->GetOrderCategoryCurrent(false, 0));
  }
  state.counters["levels"] = c->LevelCount();
  state.counters["level_files_opened"] = engine::Assets::LoadCount();
}
BENCHMARK(BM_CatalogueNumberAllLevels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CatalogueStartLevel(benchmark::State& state) {
  Quillo::LevelCatalogue* c = SharedCatalogue();
  if (!c) {
    state.SkipWithError("assets/Data/LoadAssetLevel.json not generated yet");
    return;
  }
  c->LoadAssetHouseInfo(false);
  c->CreateCategoryLevelDatas();
  const int count = c->LevelCount();
  int number = 0;
  size_t words = 0;
  for (auto _ : state) {
    // Walk through the catalogue so the iterations parse different files.
    number = number % count + 1;
    Quillo::ActiveLevel level = c->FindLevelByGameNumber(number);
    Quillo::LevelData fresh = *level.levelData;  // an unparsed copy: each iteration parses once
    fresh.isLoaded = false;
    words += fresh.Words().size();
    benchmark::DoNotOptimize(fresh.Id());
  }
  state.counters["words_per_level"] = benchmark::Counter(double(words) / double(state.iterations()));
}
BENCHMARK(BM_CatalogueStartLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
