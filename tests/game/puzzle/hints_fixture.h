#pragma once
// Shared fixture of the hint tests: the game scene on the shipped catalogue with the tutorial
// already seen, word rewards off (only coin cells pay) and helpers over the level's progress.
#include <algorithm>
#include <functional>

#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/catalogue/WordData.h"
#include "game/puzzle/words/WordSubmission.h"
#include "tests/game/puzzle/controller_fixture.h"

namespace controller_test {

class HintsTest : public ControllerTest {
 protected:
  using G = Quillo::MyRemoteConfigGame;

  /// Starts level `number` as a player who has seen the tutorial.
  GameController* Begin(int number) {
    GameController::SetIntroSuggestStartGame();
    GameController* gc = BeginAsNewPlayer();
    gc->StartLevel(number);
    Frame();
    return gc;
  }
  /// Starts the game as a new player does: level 1 opens at once (with the tutorial when unseen).
  GameController* BeginAsNewPlayer() {
    G::RewardCoinEachMainWordFound.indexMode = 0;
    G::RewardCoinEachMainWordFoundVersion3.indexMode = 0;
    return StartGame();
  }
  /// The first level of `type` among the first 300 (null when none).
  GameController* BeginLevelOfType(Quillo::LevelData::Type type) {
    GameController* gc = Begin(1);
    for (int n = 1; n <= 300; ++n) {
      gc->StartLevel(n);
      Frame();
      const Quillo::LevelData* l = gc->CurrentActiveLevel.levelData;
      if (l && l->LevelType() == type && l->Words().size() > 2) return gc;
    }
    return nullptr;
  }
  static Quillo::LevelSaveData& Save(GameController* gc) { return *gc->CurrentActiveLevel.levelSaveData; }
  static const std::vector<Quillo::WordData>& Words(GameController* gc) {
    return gc->CurrentActiveLevel.levelData->Words();
  }
  /// Letters still hidden: grid cells holding a blank, or unflagged letters of unfound list words.
  static int HiddenLetters(GameController* gc) {
    Quillo::LevelSaveData& save = Save(gc);
    int n = 0;
    if (gc->CurrentActiveLevel.levelData->LevelType() == Quillo::LevelData::Type::Grid) {
      for (const std::u32string& row : save.characterGrid)
        n += int(std::count(row.begin(), row.end(), Quillo::LevelSaveData::kHiddenCell));
      return n;
    }
    for (const Quillo::WordData& w : Words(gc)) {
      if (Quillo::WordSubmission::Contains(save.foundWords, w.Word)) continue;
      const std::vector<bool>& flags = save.hintIndicesUsed[w.Word];
      for (int i = 0; i < Quillo::LetterText::LetterCount(w.Word); ++i)
        if (i >= int(flags.size()) || !flags[size_t(i)]) ++n;
    }
    return n;
  }
  static bool Found(GameController* gc, const std::string& word) {
    return Quillo::WordSubmission::Contains(Save(gc).foundWords, word);
  }
};

}  // namespace controller_test
