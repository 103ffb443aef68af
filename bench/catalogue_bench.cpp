// Level catalogue on the shipped assets: loading the root asset (beside a bare walk of it), numbering every level at start-up
// (must open no level file) and starting one level (lazy parse of its file).
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <memory>
#include <optional>
#include <string>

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
    auto asset = std::make_unique<Quillo::LoadAssetLevel>();
    benchmark::DoNotOptimize(asset->Load());
    // The game keeps its catalogue for the whole run: freeing it is not part of the load.
    state.PauseTiming();
    asset.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CatalogueLoadRootAsset)->Unit(benchmark::kMillisecond);

// A bare simdjson on-demand walk of the same file, every string and number read and nothing kept:
// the floor the catalogue load is measured against.
void Walk(simdjson::ondemand::value v, size_t& sum) {
  switch (v.type().value()) {
    case simdjson::ondemand::json_type::object:
      for (auto field : v.get_object().value()) {
        sum += field.unescaped_key().value().size();
        Walk(field.value().value(), sum);
      }
      break;
    case simdjson::ondemand::json_type::array:
      for (auto e : v.get_array().value()) Walk(e.value(), sum);
      break;
    case simdjson::ondemand::json_type::string: sum += v.get_string().value().size(); break;
    case simdjson::ondemand::json_type::number: sum += size_t(v.get_double().value()); break;
    case simdjson::ondemand::json_type::boolean: sum += v.get_bool().value(); break;
    case simdjson::ondemand::json_type::null: sum += v.is_null().value(); break;
  }
}

void BM_CatalogueWalkSimdjson(benchmark::State& state) {
  if (!ShippedCatalogueExists()) {
    state.SkipWithError("assets/Data/LoadAssetLevel.json not generated yet");
    return;
  }
  for (auto _ : state) {
    // The same one read as the game's load, so both include the file read.
    std::optional<std::string> text = engine::Assets::ReadText(Quillo::LoadAssetLevel::kAssetPath, simdjson::SIMDJSON_PADDING);
    simdjson::ondemand::parser parser;
    auto doc = parser.iterate(simdjson::padded_string_view(text->data(), text->size(), text->capacity())).value();
    size_t sum = 0;
    for (auto field : doc.get_object().value()) Walk(field.value().value(), sum);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_CatalogueWalkSimdjson)->Unit(benchmark::kMillisecond);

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
