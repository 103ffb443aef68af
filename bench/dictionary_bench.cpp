// The dictionary: parse of the shipped file (game loader, and simdjson beside it when built with
// it), start-to-usable time through the loader thread, and one lookup of a swiped word.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Assets.h"
#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"
#include "game/puzzle/words/WordDictionary.h"

#if LETTROVA_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

const std::string& ShippedText() {
  static const std::string text = engine::Assets::ReadText("Dictionary/wordsFileVersionB.json").value_or("");
  return text;
}

void BM_DictionaryParse(benchmark::State& state) {
  const std::string& text = ShippedText();
  for (auto _ : state) {
    Quillo::WordDictionary words;
    Quillo::LoadAllWordsDictionaryWorker::Parse(text, words);
    benchmark::DoNotOptimize(words.Size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DictionaryParse)->Unit(benchmark::kMillisecond);

#if LETTROVA_HAVE_SIMDJSON
// simdjson's on-demand parse of the same text into the same map, for comparison.
void BM_DictionaryParseSimdjson(benchmark::State& state) {
  const simdjson::padded_string padded(ShippedText());
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    Quillo::WordDictionary words;
    words.Reserve(padded.size() / 45 + 16);
    auto doc = parser.iterate(padded);
    for (auto field : doc.get_object()) {
      std::string_view key = field.unescaped_key().value();
      std::string_view value = field.value().get_string().value();
      words.Add(std::string(key), std::string(value));
    }
    benchmark::DoNotOptimize(words.Size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(padded.size()));
}
BENCHMARK(BM_DictionaryParseSimdjson)->Unit(benchmark::kMillisecond);
#endif

// From starting the loader thread (it reads the asset itself) to the main thread holding the map.
void BM_DictionaryStartToUsable(benchmark::State& state) {
  for (auto _ : state) {
    auto worker = Quillo::LoadAllWordsDictionaryWorker::StartWithAsset("Dictionary/wordsFileVersionB.json");
    worker->WaitStopped(std::chrono::seconds(30));
    Quillo::WordDictionary words;
    worker->TakeIfStopped(words);
    benchmark::DoNotOptimize(words.Size());
  }
}
BENCHMARK(BM_DictionaryStartToUsable)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DictionaryContains(benchmark::State& state) {
  static Quillo::WordDictionary words;
  if (words.Empty()) Quillo::LoadAllWordsDictionaryWorker::Parse(ShippedText(), words);
  const std::vector<std::string> swiped = {"AAL", "HAUS", "STRASSE", "ÄRGER", "XQZRT", "BÜGELN"};
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += words.Contains(swiped[i++ % swiped.size()]);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_DictionaryContains);

}  // namespace
