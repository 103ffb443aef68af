// The save file: its exact text, when it is written, loading it back, and its safety against
// failed writes and damaged files.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FrameworkFixture.h"
#include "game/framework/AtomicFile.h"
#include "game/framework/SaveJson.h"
#include "game/framework/SaveManager.h"
#include "game/framework/SoundManager.h"

namespace framework_test {
namespace {

using Vesk::SaveManager;
using Vesk::Value;
using Vesk::ValueList;
using Vesk::ValueMap;

/// A saveable with a controller-like entry.
class FakeController : public engine::Component, public Vesk::ISaveable {
  ENGINE_COMPONENT(FakeController)
 public:
  int coins = 500;
  std::string SaveId() const override { return "save"; }
  // The entry mixes the kinds of value the writer must handle: whole numbers, a fraction,
  // booleans, nested lists and maps, an empty string, text that needs escaping and a string that
  // itself holds JSON. The expected text below spells out the result, so a changed value or order
  // here has to be changed there as well.
  ValueMap Save() override {
    Value level = Value::Map()
                      .Set("found_words", ValueList{Value("HAUS"), Value("MAUS")})
                      .Set("hint_indices", ValueList{Value::Map().Set("key", "HAUS").Set(
                                               "value", ValueList{Value(true), Value(false)})})
                      .Set("extra_words", 1)
                      .Set("key_mini_quest1", "");
    return {{"version", Value(2)},
            {"levels", ValueList{Value::Map().Set("id", "p1_c1_3").Set("data", level)}},
            {"coins", Value(coins)},
            {"ratio", Value(0.25)},
            {"name", Value("Zoë \"Z\"\n")},
            {"ListIndexSpriteFurniture", Value(R"({"listData":[{"Key":"Haus0","Value":-2}]})")}};
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Keys appear in the order in which they were set, not sorted. The furniture value is a string in
// the entry but stands here as a plain object without quotes. These are raw literals, so the
// backslashes in the name are characters of the file, not escapes of the compiler.
const char* const kExpected =
    R"({"save":{"version":2,"levels":[{"id":"p1_c1_3","data":{"found_words":["HAUS","MAUS"],)"
    R"("hint_indices":[{"key":"HAUS","value":[true,false]}],"extra_words":1,"key_mini_quest1":""}}],)"
    R"("coins":500,"ratio":0.25,"name":"Zoë \"Z\"\n",)"
    R"("ListIndexSpriteFurniture":{"listData":[{"Key":"Haus0","Value":-2}]}},)"
    R"("sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})";

class SaveTest : public FrameworkTest {
 protected:
  // This is separate from SetUp so that a test can first place a save file for the manager to
  // find. The save manager is created before the others because they register with it: the
  // controller by the explicit call, the sound manager by itself.
  void Start() {
    Load([this](engine::Scene& s) {
      saves = s.CreateObject("Save")->AddComponent<SaveManager>();
      controller = s.CreateObject("Game")->AddComponent<FakeController>();
      saves->Register(controller);
      sounds = s.CreateObject("Sound")->AddComponent<Vesk::SoundManager>();
    });
    Frame();
  }
  SaveManager* saves = nullptr;
  FakeController* controller = nullptr;
  Vesk::SoundManager* sounds = nullptr;
};

TEST_F(SaveTest, PausingWritesTheExactText) {
  Start();
  EXPECT_TRUE(log.Contains("Save file path: " + SavePath()));
  // No test code calls Save here; the pause alone has to cause the write.
  engine::Runtime::BroadcastPause(true);
  EXPECT_EQ(ReadFile(SavePath()), kExpected);
  // Writing goes through a temporary file, which must be gone once the save has succeeded.
  EXPECT_FALSE(std::filesystem::exists(Vesk::AtomicFile::TempPathFor(SavePath())));

  // Read back, the furniture entry is an object again and the other values keep their kinds.
  std::optional<Value> parsed = Vesk::SaveJson::Parse(ReadFile(SavePath()));
  ASSERT_TRUE(parsed);
  const Value& entry = (*parsed)["save"];
  EXPECT_EQ(entry["ListIndexSpriteFurniture"]["listData"][0]["Value"].AsInt(), -2);
  EXPECT_EQ(entry["name"].AsString(), "Zoë \"Z\"\n");
  // A whole number has to come back as an integer: 500 is written without a decimal point and must
  // not return as a floating-point value.
  EXPECT_TRUE(entry["coins"].IsInt());
  EXPECT_DOUBLE_EQ(entry["ratio"].AsDouble(), 0.25);
  EXPECT_EQ(entry["levels"][0]["data"]["hint_indices"][0]["value"][1], Value(false));
}

TEST_F(SaveTest, ADailyGameOfTheOldModeIsNeverSaved) {
  Start();
  bool daily = true;
  // Saving is blocked only when both conditions hold. A daily game with mode 0 writes nothing, a
  // daily game with mode 1 writes, and mode 0 without a daily game writes too.
  SaveManager::isDailyGame = [&] { return daily; };
  Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = 0;
  engine::Runtime::BroadcastPause(true);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));

  Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = 1;  // the new mode saves
  engine::Runtime::BroadcastPause(true);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));

  Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = 0;
  daily = false;
  // The file from the previous step still exists, so a new number of coins is needed to prove that
  // this pause wrote it again.
  controller->coins = 77;
  engine::Runtime::BroadcastPause(true);
  EXPECT_NE(ReadFile(SavePath()).find("\"coins\":77"), std::string::npos);
  SaveManager::isDailyGame = nullptr;  // it reads this test's local: never let a later test call it
}

TEST_F(SaveTest, EntriesAreReadOnceAndMissingOnesAreNone) {
  WriteFile(SavePath(), R"({"save":{"coins":42,"levels":[]},"other":1})");
  Start();
  EXPECT_EQ(saves->LoadSave("save")["coins"].AsInt(), 42);
  EXPECT_TRUE(saves->LoadSave("missing").IsNone());
  WriteFile(SavePath(), R"({"save":{"coins":1}})");  // not read again in this run
  // Passing the saveable looks the entry up by its SaveId, here "save". The answer is still 42
  // although the file now says 1, because the entries are kept in memory after the first read.
  EXPECT_EQ(saves->LoadSave(*controller)["coins"].AsInt(), 42);
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldFileWhole) {
  WriteFile(SavePath(), R"({"save":{"coins":42}})");
  Start();
  const std::string temp = Vesk::AtomicFile::TempPathFor(SavePath());
  struct Case {
    const char* what;
    std::function<void()> sabotage;
  };
  // Both cases spoil the temporary path, but at different stages. Linux lets /dev/full be opened
  // and then fails writes for lack of space, whereas a directory cannot be opened for writing at
  // all.
  const Case cases[] = {
      {"full disk", [&] { std::filesystem::create_symlink("/dev/full", temp); }},
      {"temporary path unusable", [&] { std::filesystem::create_directory(temp); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.sabotage();
    // Without this the second case could pass on the message logged by the first.
    log.Clear();
    saves->Save();
    // The old text survives because the real file is not touched until the temporary one is
    // complete.
    EXPECT_EQ(ReadFile(SavePath()), R"({"save":{"coins":42}})");
    EXPECT_TRUE(log.Contains("[SaveManager] Could not write " + SavePath()));
    // This removes the link itself, not the device it points to, and frees the path for the next
    // case.
    std::filesystem::remove_all(temp);
  }
  saves->Save();  // with the folder usable again the save goes through
  EXPECT_EQ(ReadFile(SavePath()), kExpected);
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideAndTheGameStartsFromDefaults) {
  WriteFile(SavePath(), R"({"sound_manager":{"is_music_on":true,)");  // cut off mid-write
  // Number 1 is already taken, so the newly damaged file must be put under number 2 instead of
  // replacing the older one.
  WriteFile(SavePath() + ".damaged-1", "an older damaged file");
  Start();
  EXPECT_TRUE(sounds->IsMusicOn());  // the defaults of a new player
  EXPECT_TRUE(saves->LoadSave("sound_manager").IsNone());
  EXPECT_TRUE(log.Contains("[SaveManager] The save file " + SavePath() + " is damaged"));
  EXPECT_EQ(ReadFile(SavePath() + ".damaged-1"), "an older damaged file");
  EXPECT_EQ(ReadFile(SavePath() + ".damaged-2"), R"({"sound_manager":{"is_music_on":true,)");
  // The damaged file was moved aside, not copied, so its old name is free for the next save.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));

  saves->Save();
  EXPECT_EQ(ReadFile(SavePath()), kExpected);
  EXPECT_EQ(ReadFile(SavePath() + ".damaged-2"), R"({"sound_manager":{"is_music_on":true,)");
}

TEST_F(SaveTest, ATopLevelThatIsNoObjectCountsAsDamaged) {
  // This is valid JSON, but entries are looked up by name and an array has none, so it gets the
  // same treatment as a file cut off halfway.
  WriteFile(SavePath(), "[1,2]");
  Start();
  EXPECT_TRUE(saves->LoadSave("save").IsNone());
  EXPECT_TRUE(std::filesystem::exists(SavePath() + ".damaged-1"));
}

TEST_F(SaveTest, ASaveableThatLeftKeepsItsLastEntry) {
  Start();
  // The value was 500 at registration, is 9 on leaving and 1 afterwards. Finding 9 in the file
  // shows that the entry is taken at the moment of unregistering.
  controller->coins = 9;
  saves->Unregister(controller);
  controller->coins = 1;  // no longer asked
  engine::Object::Destroy(sounds->Owner());  // unregisters itself on the way out
  Frame();
  saves->Save();
  const std::string text = ReadFile(SavePath());
  EXPECT_NE(text.find("\"coins\":9"), std::string::npos);
  EXPECT_NE(text.find("\"sound_manager\":{\"is_music_on\":true"), std::string::npos);
}

TEST_F(SaveTest, TheFurnitureTextIsQuotedWhenItIsNoJson) {
  // The furniture text is normally written without quotes. This one does not parse, and writing it
  // bare would make the whole file unreadable, so it falls back to a quoted string and a log line.
  Value v = Value::Map().Set("ListIndexSpriteFurniture", "{broken").Set("x", "{not raw}");
  EXPECT_EQ(Vesk::SaveJson::Write(v), R"({"ListIndexSpriteFurniture":"{broken","x":"{not raw}"})");
  EXPECT_TRUE(log.Contains("does not hold JSON text"));
}

}  // namespace
}  // namespace framework_test
