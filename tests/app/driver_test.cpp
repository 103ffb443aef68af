// The scripted driver as QA scripts use it: in-process through the app, and as a real process
// whose standard output carries nothing but one answer line per command.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/PlaceholderScene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Gives each test process its own empty folder. The process id in the name keeps parallel runs
// apart, and whatever an earlier process with the same id left there is deleted first. The caller
// removes the folder when done.
fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("lettrova-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Finds the first node named `name` in a "ui" answer tree.
const json* FindNode(const json& node, const std::string& name) {
  // A node without a name compares as "" instead of throwing.
  if (node.value("name", "") == name) return &node;
  // Depth first, a parent before its children. The lookup on a const node inserts nothing, so each
  // visited node must carry "children", even if empty. The result points into the tree passed in
  // and lives only as long as that tree.
  for (auto& c : node["children"])
    if (const json* f = FindNode(c, name)) return f;
  return nullptr;
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir("driver");
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    // The scene has to be registered before Load can open it by name.
    lettrova::RegisterPlaceholderScene();
    engine::SceneManager::Load("Placeholder");
  }
  void TearDown() override {
    // The app goes first, while its data folder still exists; only then is the folder deleted.
    app.reset();
    fs::remove_all(dir);
  }
  // Sends the command as the text line a script would write. An answer that is not JSON throws and
  // so fails the test.
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }

  fs::path dir;
  std::unique_ptr<engine::App> app;
};
}  // namespace

TEST_F(DriverTest, TapNodeGoesThroughThePointerPathAndTheUiTreeShowsTheResult) {
  EXPECT_TRUE(Send({{"cmd", "step"}, {"frames", 5}})["ok"]);
  json tap = Send({{"cmd", "tap_node"}, {"name", "PlayButton"}});
  ASSERT_TRUE(tap["ok"]) << tap;
  json ui = Send({{"cmd", "ui"}});
  ASSERT_TRUE(ui["ok"]);
  // Points into `ui`, so it must not be used once `ui` is assigned again below.
  const json* counter = FindNode(ui["tree"], "Counter");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)["text"], "Geklickt: 1×");
  EXPECT_TRUE((*counter)["visible"]);
  EXPECT_EQ((*counter)["rect"].size(), 4u);

  // A tap at the button's centre in canvas units does the same as tap_node.
  EXPECT_TRUE(Send({{"cmd", "tap"}, {"x", tap["x"]}, {"y", tap["y"]}})["ok"]);
  // The tree is a snapshot taken by the command; the second click shows only in a fresh one.
  ui = Send({{"cmd", "ui"}});
  EXPECT_EQ((*FindNode(ui["tree"], "Counter"))["text"], "Geklickt: 2×");
}

TEST_F(DriverTest, ErrorsAnswerOkFalseAndTheDriverGoesOn) {
  struct Case {
    std::string line;
    std::string fragment;
  };
  // The lines are raw text because Send could not build some of them: dump() always writes
  // well-formed JSON and throws on the byte \xff. 4294967299 is 2^32 + 3, which would pass as 3
  // frames if it were cut to 32 bits.
  for (const Case& c : std::vector<Case>{{"not json", "not a JSON object"},
                                         {R"({"frames":3})", "missing"},
                                         {R"({"cmd":"nope"})", "unknown command"},
                                         {R"({"cmd":"tap_node","name":"Nothing"})", "Nothing"},
                                         {R"({"cmd":"advance"})", "seconds"},
                                         {R"({"cmd":"key","key":"home"})", "unknown key"},
                                         {R"({"cmd":"drag","points":[[1,2]]})", "two points"},
                                         {R"({"cmd":"clock","local":"yesterday"})", "YYYY"},
                                         // Limits: a day of game time at most, whole frame counts.
                                         {R"({"cmd":"advance","seconds":3e7})", "between 0 and 86400"},
                                         {R"({"cmd":"advance","seconds":-1})", "between"},
                                         {R"({"cmd":"step","frames":4294967299})", "between 0 and"},
                                         {R"({"cmd":"step","frames":1.5})", "whole number"},
                                         {"{\"cmd\":\"step\",\"x\":\"\xff\"}", "UTF-8"},
                                         {R"({"cmd":"screenshot","path":"/proc/self/mem"})", "must end in .png"},
                                         {R"({"cmd":"screenshot","path":"/proc/self/x.png"})", "inside /proc"},
                                         {R"({"cmd":"screenshot","path":"/tmp/a\u0000b.png"})", "NUL"},
                                         {R"({"cmd":"screenshot","path":"/no/such/folder/x.png"})", "existing folder"}}) {
    json a = json::parse(engine::Driver::HandleLine(c.line));
    EXPECT_FALSE(a["ok"]) << c.line;
    // An answer without "error" yields "", which holds no fragment, so it fails here with the line
    // printed instead of throwing.
    EXPECT_NE(a.value("error", "").find(c.fragment), std::string::npos) << c.line << " -> " << a;
  }
  EXPECT_TRUE(Send({{"cmd", "step"}, {"frames", 1}})["ok"]);
}

TEST_F(DriverTest, ClockAdvanceLogsPrefsAndScreenshot) {
  json c = Send({{"cmd", "clock"}, {"local", "2026-03-01T23:59:30"}});
  ASSERT_TRUE(c["ok"]) << c;
  Send({{"cmd", "advance"}, {"seconds", 60}});
  c = Send({{"cmd", "clock"}});
  // 23:59:30 plus 60 s crosses midnight to 00:00:30 on the next day. The match is to the second,
  // so the clock has to follow game time, not the time the test takes.
  EXPECT_EQ(c["local"], "2026-03-02T00:00:30");

  Send({{"cmd", "logs"}});  // drain start-up lines
  Send({{"cmd", "pause"}});
  Send({{"cmd", "resume"}});
  json logs = Send({{"cmd", "logs"}});
  // Exactly two lines, one for pause and one for resume, because the earlier "logs" call took the
  // ones before them.
  ASSERT_EQ(logs["lines"].size(), 2u);
  EXPECT_EQ(logs["lines"][0]["text"], "[App] Paused");

  EXPECT_TRUE(Send({{"cmd", "prefs"}})["prefs"].is_object());

  fs::path shot = dir / "shot.png";
  ASSERT_TRUE(Send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"]);
  // Decoding the file proves it is a real image, not just that something was written.
  SDL_Surface* s = IMG_Load(shot.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 540);
  EXPECT_EQ(s->h, 960);
  SDL_FreeSurface(s);
}

TEST(DriverProcessTest, StandardOutputHoldsExactlyOneJsonAnswerPerCommand) {
  fs::path dir = TempDir("process");
  fs::path in = dir / "commands.txt";
  // The temporary stream closes at the end of this statement, so the commands are on disk before
  // the shell opens the file.
  std::ofstream(in) << R"({"cmd":"step","frames":3})" << "\n"
                    << R"({"cmd":"bogus"})" << "\n"
                    << R"({"cmd":"tap_node","name":"PlayButton"})" << "\n"
                    << R"({"cmd":"quit"})" << "\n"
                    << R"({"cmd":"step"})" << "\n";  // after quit: never answered
  // Log output on standard error is dropped, so the pipe carries standard output alone.
  std::string cmd = std::string(LETTROVA_BINARY_DIR) + "/app/lettrova --headless --driver --scene Placeholder --seed 1 --data-dir " +
                    dir.string() + " < " + in.string() + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<json> answers;
  // One fgets call must hold a whole answer, so an answer line may have at most 65534 characters
  // before its newline.
  char buf[65536];
  while (fgets(buf, sizeof buf, p)) answers.push_back(json::parse(buf));  // throws on a stray log line
  // The refused "bogus" command does not change the exit status; quitting still ends with 0.
  EXPECT_EQ(pclose(p), 0);
  // Five commands go in and four answers come out: "quit" is answered, the "step" after it is not.
  // The check stops the test here because the lines below index the answers.
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0]["ok"]);
  EXPECT_FALSE(answers[1]["ok"]);
  EXPECT_TRUE(answers[2]["ok"]);
  EXPECT_TRUE(answers[3]["ok"]);
  fs::remove_all(dir);
}
