// The game controller's entry in the save file: what a new player's first save holds, a full
// round trip through a restart, older files, the legacy file, and damaged input.
#include <filesystem>

#include "controller_fixture.h"
#include "engine/core/Scene.h"
#include "game/framework/SaveJson.h"

namespace controller_test {
namespace {

namespace fs = std::filesystem;

// Id of game level `number` in the shipped catalogue.
std::string LevelId(GameController* gc, int number) {
  // The number must exist in the catalogue, because the level found is used without a check.
  return gc->Catalogue().FindLevelByGameNumber(number).levelData->Id();
}

Vesk::Value ReadSave(const std::string& path) {
  // Text that does not parse gives an empty value, so a damaged file shows up as a failed
  // expectation in the caller and not as a read of an empty result.
  auto parsed = Vesk::SaveJson::Parse(ReadFile(path));
  return parsed ? *parsed : Vesk::Value();
}

}  // namespace

TEST_F(ControllerTest, ANewPlayersFirstSaveHoldsVersionTwoTheStartCoinsAndTheStartedLevel) {
  GameController* gc = StartGame();
  const std::string level1 = gc->CurrentActiveLevel.levelData->Id();
  Vesk::SaveManager::Instance()->Save();
  const std::string text = ReadFile(SavePath());
  // The raw text is compared, so the order of the keys is checked along with their values.
  EXPECT_NE(text.find("\"save\":{\"version\":2,\"levels\":[{\"id\":\"" + level1 + "\",\"data\":{\"found_words\":[]"),
            std::string::npos)
      << text;
  // The advert counter already stands at 1, because starting the level counts as one start.
  EXPECT_NE(text.find("\"coins\":500,\"game_points\":0,\"num_levels_till_ad_shown\":1,"
                      "\"last_completed_level_number\":0,\"ListIndexSpriteFurniture\":{\"listData\":[]}}"),
            std::string::npos)
      << text;
}

TEST_F(ControllerTest, ProgressCoinsAndFurnitureSurviveARestart) {
  GameController* gc = StartGame();
  const std::string level1 = gc->CurrentActiveLevel.levelData->Id();
  // The record is edited in place and never handed back, so these changes reach the file only
  // because the controller saves this same record.
  auto record = gc->GetLevelSaveData(level1);
  const std::string firstWord = gc->CurrentActiveLevel.levelData->Words().front().Word;
  record->foundWords = {firstWord, "ÄHRE"};
  record->foundWordsExtra = {"ÄHRE"};
  record->extraWords = 1;
  // Needs at least one word with at least one letter in the record, which a started level has.
  record->hintIndicesUsed.begin()->second.front() = true;
  record->characterGrid.front().front() = U'Ö';
  gc->SetCoins(777);
  gc->GamePoints = 42;
  gc->UpdateListIndexFurniture("house_0010", 3);
  gc->UpdateListIndexFurniture("house_0011", 1);
  // Copies are taken before the restart, so the comparison does not depend on the old controller's
  // record.
  const auto grid = record->characterGrid;
  const auto hints = record->hintIndicesUsed;

  GameController* again = RestartGame();  // the save manager writes the file as it goes away
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Coins(), 777);
  EXPECT_EQ(again->GamePoints, 42);
  EXPECT_EQ(again->NumLevelsTillAdShows, 2);  // one start before, one now
  EXPECT_EQ(again->GetIndexSpriteFurniure("house_0010"), 3);
  EXPECT_EQ(again->GetIndexSpriteFurniure("house_0011"), 1);
  // A key that was never stored reads as -1, which keeps it apart from index 0.
  EXPECT_EQ(again->GetIndexSpriteFurniure("house_0012"), -1);
  auto loaded = again->GetLevelSaveData(level1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(again->CurrentActiveLevel.levelSaveData, loaded);  // level 1 goes on where it stopped
  EXPECT_EQ(loaded->foundWords, (std::vector<std::string>{firstWord, "ÄHRE"}));
  EXPECT_EQ(loaded->foundWordsExtra, std::vector<std::string>{"ÄHRE"});
  EXPECT_EQ(loaded->extraWords, 1);
  EXPECT_EQ(loaded->hintIndicesUsed, hints);
  EXPECT_EQ(loaded->characterGrid, grid);
}

TEST_F(ControllerTest, AnOlderFileTakesTheLastCompletedLevelAndKeepsOnlyLevelsWithProgress) {
  GameController* gc = StartGame();
  // The file below must name real catalogue ids, so they are read while the first game is still
  // running.
  const std::string id3 = LevelId(gc, 3), id7 = LevelId(gc, 7), id8 = LevelId(gc, 8), id9 = LevelId(gc, 9);
  // The old scene has to be gone before the file is written: its save manager saves as it is
  // destroyed and would overwrite the text prepared here.
  engine::SceneManager::Reset();
  engine::Runtime::FlushDestroyed();
  // This file has no last completed level, so it is worked out from the completed flags. Levels 7
  // and 3 carry one, with 7 listed first, and the result is 7, so the order in the file does not
  // decide. Level 8 has a found word but no flag and does not raise it.
  WriteFile(SavePath(), R"({"save":{"version":1,"coins":120,"game_points":9,"levels":[)"
                        R"({"id":")" + id7 + R"(","data":{"completed":true}},)"
                        R"({"id":")" + id3 + R"(","data":{"completed":true,"found_words":["A"]}},)"
                        R"({"id":")" + id8 + R"(","data":{"found_words":["B"]}},)"
                        R"({"id":")" + id9 + R"(","data":{}}],)"
                        R"("ListIndexSpriteFurniture":{"listData":[{"Key":"a","Value":2},{"Key":"b","Value":"x"},)"
                        R"({"Key":"a","Value":"5"}]}}})");
  gc = StartGame();
  EXPECT_EQ(gc->LastCompletedLevelNumber, 7);
  EXPECT_EQ(gc->Coins(), 120);
  EXPECT_EQ(gc->GamePoints, 9);
  EXPECT_NE(gc->GetLevelSaveData(id3), nullptr);  // completed, but with progress
  EXPECT_EQ(gc->GetLevelSaveData(id7), nullptr);
  EXPECT_EQ(gc->GetLevelSaveData(id9), nullptr);
  ASSERT_NE(gc->GetLevelSaveData(id8), nullptr);
  EXPECT_EQ(gc->GetLevelSaveData(id8)->foundWords, std::vector<std::string>{"B"});
  // The later value is the text "5", which is still read as a number, unlike the "x" stored under
  // the other key.
  EXPECT_EQ(gc->GetIndexSpriteFurniure("a"), 5);  // a later duplicate wins
  EXPECT_EQ(gc->GetIndexSpriteFurniure("b"), -1);  // not a number: skipped
}

TEST_F(ControllerTest, ADamagedSaveFileIsKeptAsideAndTheGameStartsWithDefaults) {
  // The defaults for coins and last completed level are those of a new game, so a case names them
  // only when part of its file is kept.
  struct Case {
    const char* name;
    std::string text;
    const char* logLine;
    bool keptAside;
    int coins = 500;
    int lastCompleted = 0;  // -1: the last level of the catalogue
  };
  // A value of the wrong kind rejects the whole file: in "level as text" the 9 coins are readable,
  // yet the game starts with 500. A whole number out of range is corrected on its own, and the
  // other fields keep their values.
  const Case cases[] = {
      {"not json", "{\"save\":{\"coins\":9", "is damaged", true},
      {"entry not an object", "{\"save\":5}", "is damaged", true},
      {"level as text", R"({"save":{"coins":9,"last_completed_level_number":"5"}})", "is not a whole number", true},
      {"level as truth", R"({"save":{"coins":9,"last_completed_level_number":true}})", "is not a whole number", true},
      {"coins as fraction", R"({"save":{"coins":9.5}})", "is not a whole number", true},
      // Whole numbers out of range are clamped and said, never wrapped into another player.
      {"coins past int", R"({"save":{"coins":3000000000,"last_completed_level_number":4}})", "out of range", false,
       2147483647, 4},
      {"negative coins", R"({"save":{"coins":-5,"last_completed_level_number":4}})", "out of range", false, 0, 4},
      {"level past the last", R"({"save":{"coins":9,"last_completed_level_number":1e300}})", "out of range", false, 9, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: tearing down the last game may write a save, which the clean-up then
    // removes. Emptying the folder also removes the last case's copy, so the copy of this case is
    // again number 1.
    engine::SceneManager::Reset();
    engine::Runtime::FlushDestroyed();
    for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
    WriteFile(SavePath(), c.text);
    // Cleared so that the message looked for below belongs to this case.
    log.Clear();

    GameController* gc = StartGame();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->Coins(), c.coins);
    // The catalogue's size is known only once the game runs, so -1 stands for it in the table.
    EXPECT_EQ(gc->LastCompletedLevelNumber, c.lastCompleted < 0 ? gc->Catalogue().LevelCount() : c.lastCompleted);
    EXPECT_TRUE(log.Contains(c.logLine));
    EXPECT_EQ(fs::exists(SavePath() + ".damaged-1"), c.keptAside);
    if (c.keptAside) EXPECT_EQ(ReadFile(SavePath() + ".damaged-1"), c.text);

    Vesk::SaveManager::Instance()->Save();
    // The next save must write the values now in use, so the damaged or out-of-range ones do not
    // come back on a later start.
    EXPECT_EQ(ReadSave(SavePath())["save"]["coins"].AsInt(), c.coins);
    if (c.keptAside) EXPECT_EQ(ReadFile(SavePath() + ".damaged-1"), c.text);  // never overwritten
  }
}

TEST_F(ControllerTest, ALegacyFileIsImportedOnceAndADamagedOneIsKeptAside) {
  // A controller with a save name of its own, so its legacy file is not the shared save file;
  // the name is set before the scene wakes it.
  GameController* gc = nullptr;
  // The pointer is captured by reference, so each load of the scene sets it to the new controller.
  // The scene must therefore not be loaded again after this test has returned.
  engine::SceneManager::Register("legacy_test", [&gc](engine::Scene& s) {
    s.CreateObject("SaveManager")->AddComponent<Vesk::SaveManager>();
    auto o = engine::Object::Create("GameController");
    gc = o->AddComponent<GameController>();
    gc->saveFileName = "progress";
    s.Root()->AddChild(std::move(o));
  });
  // The legacy file is named after the controller's save name and lies directly in the data
  // folder.
  const std::string legacy = dataDir + "/progress.json";
  WriteFile(legacy, R"({"version":2,"coins":321,"last_completed_level_number":4,"levels":[]})");
  engine::SceneManager::Load("legacy_test");
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->Coins(), 321);
  EXPECT_EQ(gc->LastCompletedLevelNumber, 4);
  EXPECT_FALSE(fs::exists(legacy));  // imported once
  // Writes the imported values under the controller's own key. The second half needs this entry to
  // fall back on.
  Vesk::SaveManager::Instance()->Save();
  EXPECT_EQ(ReadSave(SavePath())["progress"]["coins"].AsInt(), 321);

  engine::SceneManager::Reset();
  engine::Runtime::FlushDestroyed();
  // Written only after the old scene is gone, so the next load is the first to meet the broken
  // file.
  WriteFile(legacy, "{broken");
  engine::SceneManager::Load("legacy_test");
  // This is the controller of the second load, so the 321 coins come from the saved entry and not
  // from memory.
  EXPECT_EQ(gc->Coins(), 321);  // the save file's entry is used instead
  EXPECT_TRUE(log.Contains("The legacy save"));
  EXPECT_EQ(ReadFile(legacy + ".damaged-1"), "{broken");
}

}  // namespace controller_test
