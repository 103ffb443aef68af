// Analytics in the game as QA drives it: the headless app started as main.cpp starts it, levels
// played by swiping their words, the "analytics" driver command and the analytics file; a start
// with "--services fail"; and the options that set the services up.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameStartup.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "game/services/backend/ServiceSuite.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs the headless app on a fresh data directory per test and talks to it only through JSON
// driver commands. Launch parses the options first, then initialises the app and starts the game;
// SwipeEveryWord then reads the level's words from the driver's state and swipes them one by one.
// Events are checked in the "analytics" answer while the app lives and in analytics.jsonl once it
// is destroyed. Option parsing stores its result in ServiceSuite's static settings, which outlive
// the app, so every test has to end with them put back.
class AnalyticsAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-analytics-app-" + std::to_string(::getpid()));
    // The process id may repeat, so an old directory is cleared first: saved progress or earlier
    // analytics lines in it would upset the level numbers and line counts. A missing directory is
    // no error here.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The app is destroyed before its directory is deleted. Resetting the settings keeps a
    // collector URL or the "fail" switch of one test out of the next.
    app.reset();
    Quillo::ServiceSuite::Configure({});
    fs::remove_all(dir);
  }
  void Launch(std::vector<std::string> args = {}) {
    lettrova::GameOptions options;
    std::string error;
    // A failed ASSERT here or below leaves only Launch, not the test that called it.
    ASSERT_TRUE(lettrova::ParseGameOptions(args, options, &error)) << error;
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    ASSERT_TRUE(lettrova::StartGame(options));
    Send({{"cmd", "advance"}, {"seconds", 2.5}});  // the loading page's bar, then the game scene
    // The answer has to hold consent_dialog as a boolean, since nlohmann throws when null is
    // converted to bool.
    if (Send({{"cmd", "ads"}})["consent_dialog"]) Send({{"cmd", "ads"}, {"consent", true}});  // the ad question
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  // Swipes every word of the level being played.
  void SwipeEveryWord() {
    Send({{"cmd", "advance"}, {"seconds", 1}});  // the level's opening animation
    // The word list is a snapshot taken before the first swipe, so the loop does not depend on how
    // the state changes while words are found.
    const json s = Send({{"cmd", "state"}});
    ASSERT_TRUE(s["level"].is_object()) << s;
    for (const json& word : s["level"]["words"]) {
      ASSERT_TRUE(Send({{"cmd", "swipe"}, {"word", word}})["ok"]);
      Send({{"cmd", "advance"}, {"seconds", 0.5}});
    }
    // Callers read last_completed_level straight after this, so the last word gets time to finish
    // the level.
    Send({{"cmd", "advance"}, {"seconds", 1}});
  }
  std::vector<json> LevelEnds(const json& events) {
    std::vector<json> out;
    for (const json& e : events)
      if (e["name"] == "LEVEL_END") out.push_back(e);
    return out;
  }

  fs::path dir;
  std::unique_ptr<engine::App> app;
};

}  // namespace

TEST_F(AnalyticsAppTest, EachFinishedLevelWritesLevelEndWithItsFourParameters) {
  Launch();
  json a = Send({{"cmd", "analytics"}, {"last", 5}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_TRUE(a["ready"]);
  EXPECT_TRUE(a["collector"].is_null());  // no collector set: nothing leaves the machine
  EXPECT_FALSE(Send({{"cmd", "analytics"}, {"last", -1}})["ok"]);
  EXPECT_FALSE(Send({{"cmd", "analytics"}, {"flush", true}})["ok"]);  // no collector to flush to

  SwipeEveryWord();
  ASSERT_EQ(Send({{"cmd", "state"}})["last_completed_level"], 1);
  a = Send({{"cmd", "analytics"}, {"last", 50}});
  std::vector<json> ends = LevelEnds(a["events"]);
  ASSERT_EQ(ends.size(), 1u) << a;
  EXPECT_EQ(ends[0]["kind"], "event");
  // Comparing text works because nlohmann's default object keeps its keys sorted. It also pins the
  // values as strings: "Level":"1", not 1.
  EXPECT_EQ(ends[0]["parameters"].dump(),
            R"({"BonusWords":"0","BoosterCellRandom":"0","BoosterCellTarget":"0","Level":"1"})");
  EXPECT_FALSE(ends[0]["time"].get<std::string>().empty());

  // Through the end-of-level dialogs to the home page, then the next level.
  for (int i = 0; i < 30 && Send({{"cmd", "state"}})["screen"] != "home"; ++i) {
    // At most 30 rounds of 0.5 seconds, so 15 seconds of game time; running out raises no failure
    // by itself.
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    // A popup without a ButtonOK to tap gets a tap at a fixed point instead.
    if (!Send({{"cmd", "state"}})["popups"].empty() && !Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"])
      Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
  }
  ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", 2}})["started"]);
  SwipeEveryWord();
  ASSERT_EQ(Send({{"cmd", "state"}})["last_completed_level"], 2);
  Send({{"cmd", "quit"}});
  app.reset();

  // Read only after the app is gone, so nothing is still writing to the file.
  std::ifstream in(dir / "analytics.jsonl");
  std::vector<json> fileEnds;
  for (std::string line; std::getline(in, line);) {
    const json entry = json::parse(line);
    if (entry["name"] == "LEVEL_END") fileEnds.push_back(entry);
  }
  ASSERT_EQ(fileEnds.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const json& p = fileEnds[i]["parameters"];
    EXPECT_EQ(p.size(), 4u);
    // The file keeps playing order: entry 0 must be level 1 and entry 1 level 2.
    EXPECT_EQ(p["Level"], std::to_string(i + 1));
    EXPECT_EQ(p["BonusWords"], "0");
    EXPECT_TRUE(p["BoosterCellRandom"].is_string() && p["BoosterCellTarget"].is_string());
  }
  // Only a rising seq is asked for, not consecutive numbers, as other events may lie between two
  // level ends.
  EXPECT_LT(fileEnds[0]["seq"], fileEnds[1]["seq"]);
}

TEST_F(AnalyticsAppTest, WithACollectorTheLinesOfTheFileGoOutAndTheDriverReportsIt) {
  httplib::Server server;
  std::mutex mutex;
  std::vector<std::string> received;
  server.Post("/collect", [&](const httplib::Request& req, httplib::Response&) {
    // The handler runs on the server's threads, hence the lock. The comparison at the end needs
    // none because the listener has been joined by then.
    std::lock_guard lock(mutex);
    std::istringstream lines(req.body);
    for (std::string line; std::getline(lines, line);) received.push_back(line);
  });
  // Binding before the listener thread starts gives the port for the URL, and a failed bind leaves
  // the test while there is no thread to join.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listener([&] { server.listen_after_bind(); });
  Launch({"--analytics-url", "http://127.0.0.1:" + std::to_string(port) + "/collect"});
  SwipeEveryWord();
  const json a = Send({{"cmd", "analytics"}, {"last", 0}, {"flush", true}});
  ASSERT_TRUE(a["ok"]) << a;
  Send({{"cmd", "quit"}});
  app.reset();
  // The server outlives the app, so anything sent during shutdown still finds it; stop is what
  // lets the listener return and join finish.
  server.stop();
  listener.join();

  std::ifstream in(dir / "analytics.jsonl");
  std::vector<std::string> written;
  for (std::string line; std::getline(in, line);) written.push_back(line);
  // Compares text and order, not just the number of lines.
  EXPECT_EQ(received, written);
  // These counters were taken at the flush, before quitting, yet must match the finished file.
  EXPECT_EQ(a["collector"]["lines_sent"], written.size());
  EXPECT_EQ(a["collector"]["pending"], 0);
}

TEST_F(AnalyticsAppTest, WithServicesFailTheGameStartsOnItsDefaultsAndAnalyticsStaysSilent) {
  Launch({"--services", "fail"});
  // The loading page went on as soon as the start failed, with the configuration's defaults.
  json s = Send({{"cmd", "state"}});
  EXPECT_EQ(s["screen"], "game");
  EXPECT_TRUE(Send({{"cmd", "config"}})["ok"]);
  SwipeEveryWord();
  EXPECT_EQ(Send({{"cmd", "state"}})["last_completed_level"], 1);
  const json a = Send({{"cmd", "analytics"}, {"last", 50}});
  EXPECT_FALSE(a["ready"]);
  EXPECT_EQ(a["events"], json::array());
  Send({{"cmd", "quit"}});
  app.reset();
  // The file must not even be created, which an empty one would not satisfy.
  EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

TEST_F(AnalyticsAppTest, TheServiceOptionsTakeOnlyWhatTheyCanUse) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  for (const Case& c : {Case{{"--services", "fail"}, true}, Case{{"--services", "ok"}, true},
                        Case{{"--services", "maybe"}, false}, Case{{"--services"}, false},
                        Case{{"--analytics-url", "https://collector.test/in"}, true},
                        Case{{"--analytics-url", "http://127.0.0.1:8080/collect"}, true},
                        Case{{"--analytics-url", "ftp://127.0.0.1/collect"}, false},
                        Case{{"--analytics-url", "/tmp/collect"}, false}, Case{{"--analytics-url", "http://"}, false}}) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args = c.args;
    lettrova::GameOptions options;
    std::string error;
    EXPECT_EQ(lettrova::ParseGameOptions(args, options, &error), c.ok);
    // Refusal and message go together: an accepted option leaves the error empty, a refused one
    // fills it.
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
  // Three refused URLs came after this accepted one, so a refused value must leave the settings
  // alone.
  EXPECT_EQ(Quillo::ServiceSuite::Settings().collectorUrl, "http://127.0.0.1:8080/collect");
  EXPECT_FALSE(Quillo::ServiceSuite::Settings().fail);
}
