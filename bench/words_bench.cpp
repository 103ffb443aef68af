// Judging one swiped word on a shipped level with the shipped dictionary: a board word, a bonus
// word and a wrong word (the dictionary lookup included).
#include <benchmark/benchmark.h>

#include "engine/storage/Assets.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"
#include "game/puzzle/words/WordSubmission.h"

namespace {

// The data that the three benchmarks share. `level` can stay null when game number 100 is not
// found, and `save` is then left as default-constructed.
struct Fixture {
  Quillo::LevelCatalogue catalogue;
  Quillo::LevelData* level = nullptr;
  Quillo::LevelSaveData save;
  Quillo::WordDictionary dictionary;
  Fixture() {
    catalogue.Load(Quillo::LoadAssetLevel::kAssetPath);
    catalogue.LoadAssetHouseInfo(false);
    catalogue.CreateCategoryLevelDatas();
    level = catalogue.FindLevelByGameNumber(100).levelData;
    if (level) save = Quillo::LevelSaveData(*level);
    Quillo::LoadAllWordsDictionaryWorker::Parse(engine::Assets::ReadText("Dictionary/wordsFile.json").value_or(""), dictionary);
  }
};

Fixture& F() {
  // Built on the first call and kept until the program ends. Judge makes that call before its
  // timed loop, so loading the catalogue and dictionary is not measured.
  static Fixture f;
  return f;
}

void Judge(benchmark::State& state, const std::string& word) {
  Fixture& f = F();
  if (!f.level) {
    state.SkipWithError("no level 100");
    return;
  }
  // DoNotOptimize keeps the compiler from dropping a verdict that nothing reads.
  for (auto _ : state)
    benchmark::DoNotOptimize(Quillo::WordSubmission::Judge(*f.level, f.save, &f.dictionary, word, nullptr));
}

// The fallback word is never judged: it is chosen only without a level, and Judge then skips the
// run.
void BM_JudgeBoardWord(benchmark::State& s) { Judge(s, F().level ? F().level->Words().back().Word : "X"); }
void BM_JudgeBonusWord(benchmark::State& s) { Judge(s, "haus"); }
void BM_JudgeWrongWord(benchmark::State& s) { Judge(s, "qxzvw"); }
BENCHMARK(BM_JudgeBoardWord);
BENCHMARK(BM_JudgeBonusWord);
BENCHMARK(BM_JudgeWrongWord);

}  // namespace
