// Remote configuration end to end: a local HTTP server answers the fetch, the A/B values are
// rebuilt at the notification, and failures of every kind leave the defaults.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Driver.h"
#include "game/config/ConfigDriverCommands.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/config/MyRemoteConfigManager.h"
#include "game/config/RemoteConfigService.h"
#include "game/config/ServiceOptions.h"
#include "game/services/ServicesCore.h"
#include "game/time/GameTestFixture.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

// Runs an HTTP server on its own thread beside the test. The handlers and the test share the
// answer and the release flag, guarded by mutex_, while the configuration values under test are
// static and outlive a single test.
class RemoteConfigTest : public testing::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    // The service and the game's values are global, so what an earlier test left behind is cleared
    // before this one starts.
    RemoteConfigService::Current().Reset();
    MyRemoteConfigManager::SetEndpoint("");
    G::BuildFixedValues();
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      // Counted for each request that really arrives, so tests can prove that none was sent. It is
      // atomic and needs no lock, unlike the answer read below.
      ++hits_;
      std::lock_guard lock(mutex_);
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Holds the request open so that the client runs into its timeout. The wait gives up the
      // mutex while it sleeps, so Serve can still take it, and the flag lets a request that
      // arrives after the release pass at once.
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
      res.set_content("{}", "application/json");
    });
    // Binding before the thread starts makes the free port chosen by the system known here, so Url
    // can use it without waiting for the thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost and join() would hang: wait until it listens.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  }
  void TearDown() override {
    {
      // A handler may still be waiting in /slow. It is released first, since the server thread
      // could otherwise be held up for as long as that wait lasts.
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    RemoteConfigService::Current().Reset();
    GameTestFixture::TearDown();
    // The thread sits in listen_after_bind until the server is stopped, so stop has to come before
    // join. Both must be done before the members the handlers use are destroyed.
    server_.stop();
    thread_.join();
    G::BuildFixedValues();
  }

  // Sets the answer for later /config requests. It can be called again between fetches, as the
  // handler reads body and status under the same lock.
  void Serve(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Loads a scene with the configuration object, reports the services ready and runs frames
  // until the fetch-complete notification; false when it never came.
  bool StartAndFetch() {
    // Tests call this more than once to fetch again; the scene from the first call is kept, so
    // there is still one configuration object.
    if (!engine::SceneManager::GetScene("test"))
      Load([](engine::Scene& s) { s.CreateObject("config")->AddComponent<MyRemoteConfigGame>(); });
    int notified = 0;
    // The handler refers to the local counter, so the connection must end with this function. A
    // second notification arriving in the same run also makes the result false.
    engine::ScopedConnection c = MyRemoteConfigManager::OnFetchComplete.Connect([&] { ++notified; });
    ServicesCore::OnServicesInitSuccess.Emit();
    return RunUntil([&] { return notified > 0; }) && notified == 1;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> hits_{0};
  // Guards body_, status_ and release_, which the test thread writes and the server's threads
  // read.
  std::mutex mutex_;
  std::condition_variable released_;
  // Goes to true once, in TearDown, and is not set back; each test has a fresh fixture.
  bool release_ = false;
  std::string body_ = "{}";
  int status_ = 200;
};

// The modes of the table, checked value by value against what the game builds.
void ExpectTableModes() {
  // The entries expected to have indexMode 1; an entry of the table that is not named here must
  // have 0. A new or changed entry therefore needs an update here or in the counts below.
  const std::set<std::string_view> modeB = {
      "TestRemoveFailPopup", "ChangeImageIntroCharaterPopup", "TestDailyGameNewMode", "TestFullAdsRuleVer3",
      "LevelToShowButtonRewardAds", "RewardCoinEachMainWordFoundVersion3", "TestDailyRewardPopupVer2",
      "RewardCoinEachMainWordFoundV2", "TestStepBuildHouse", "NotUseThumbnailHouse", "RewardCoinEachMainWordFound",
      "TestPopupIntroBuildHouse", "ShowPromotionPopupVer2", "ChangeLevelShowRateFirstTime",
      "RewardCoinEachBuildDoneItemHouse", "IncreaseSizeSelectWord", "ShowEffectWhenEndGame",
      "BonusWordV2ShowCoinRewardOnButton", "NewRatePopupV2", "TimeAddDailyReward", "UsePromotionPopup",
      "RewardCoinWhenFoundWordV2", "RewardCoinAtLevel13V2", "UseAnotherExtraWordFile", "UseAdsWhenSwitchApp",
      "NewPopupExtraBonusV2", "ChangeTimeToShowAds", "ShowPopupIntroWatchVideoToGetReward", "NotUseEndGamePopop",
      "ShowTextIntroShuffleButton", "UseShowEffectForButtonHintAfter45Second", "UseGiveCoinWhenUserReachLevel13",
      "UseTextPopuRate", "UseLineAtTutorial", "UseHintAutoWhenLongTimeNotFoundWord", "ShowTipsWhenPlayGame",
      "ShowTextGetAtRewardAdsPopup", "IconRewardAdsBigger", "CoinRewardPerWord"};
  const auto& all = G::AllValues();
  ASSERT_EQ(all.size(), 71u);
  std::set<std::string_view> names;
  for (const ConfigEntry& e : all) {
    names.insert(e.name);
    EXPECT_EQ(e.value->indexMode, modeB.count(e.name) ? 1 : 0) << e.name;
  }
  // Together with the size check above, this shows that no name occurs twice, since a duplicate
  // would collapse in the set.
  EXPECT_EQ(names.size(), 71u);
  EXPECT_EQ(G::CoinRewardPerWord.MyCoin(), 5);
  EXPECT_FALSE(G::UseGroupLevelA.isUseEventTestLevel15);
}

TEST_F(RemoteConfigTest, WithoutNetworkTheNotificationStillComesAndTheTableModesHold) {
  engine::Log::Capture log;
  // The endpoint below points at the running server, so the zero hits at the end show that the
  // offline state stopped the request, not a missing address.
  engine::Network::SetOnline(false);
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  ASSERT_TRUE(StartAndFetch());
  // The "Success!" line is expected even after a failed fetch: it goes with the notification and
  // says nothing about how the fetch ended.
  for (const char* line : {"Remote config ready!", "Fetching data...", "RemoteConfig configured and ready!",
                           "Fetch encountered an error.", "Fetch failed for unknown reason",
                           "OnRemoteConfigFetchComplete Success!", "TestBonusFoundVer5 is null -> create default "})
    EXPECT_TRUE(log.Contains(line)) << line;
  ExpectTableModes();
  EXPECT_EQ(hits_, 0);
}

TEST_F(RemoteConfigTest, ServedValuesSelectTheirModes) {
  // The values are strings that contain JSON themselves, which is why the inner quotes are
  // escaped: the outer object is parsed first, then each value on its own.
  Serve(R"({"TestBonusFoundVer5":"{\"indexMode\":1}",
            "UseTagAngebotAtCoinContainer":"{\"indexMode\":2,\"description\":\"tag\"}",
            "UseGroupLevelA":"{\"indexMode\":1,\"isUseEventTestLevel15\":true}",
            "TestRemoveFailPopup":"{\"indexMode\":0}"})");
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  engine::Log::Capture log;
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time 2026-01-05T09:00"));
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeB());
  // A third mode is neither A nor B.
  EXPECT_FALSE(G::UseTagAngebotAtCoinContainer.IsModeA());
  EXPECT_FALSE(G::UseTagAngebotAtCoinContainer.IsModeB());
  EXPECT_EQ(G::UseTagAngebotAtCoinContainer.description, "tag");
  EXPECT_TRUE(G::UseGroupLevelA.IsModeB());
  EXPECT_TRUE(G::UseGroupLevelA.IsNeedPushEventWhenUserReachLevel15());
  // Fixed values ignore the service.
  EXPECT_TRUE(G::TestRemoveFailPopup.IsModeB());
  EXPECT_EQ(MyRemoteConfigManager::GetIntValue("TestRemoveFailPopup"), 0);  // not a number
}

TEST_F(RemoteConfigTest, MalformedOrEmptyValuesFallBackToModeAWithTheirLogLines) {
  // Three ways to fail: text that is not JSON, JSON whose indexMode is a string instead of a
  // number, and a value with nothing to parse, which is logged as null rather than as a parse
  // failure.
  Serve(R"({"TestBonusFoundVer5":"{indexMode:1","UseTagAngebotAtCoinContainer":"{\"indexMode\":\"1\"}",
            "UseGroupLevelA":""})");
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  engine::Log::Capture log;
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(log.Contains("Parse Json False TestBonusFoundVer5  {indexMode:1"));
  EXPECT_TRUE(log.Contains("Parse Json False UseTagAngebotAtCoinContainer  {\"indexMode\":\"1\"}"));
  EXPECT_TRUE(log.Contains("UseGroupLevelA is null -> create default "));
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeA());
  EXPECT_TRUE(G::UseTagAngebotAtCoinContainer.IsModeA());
  EXPECT_TRUE(G::UseGroupLevelA.IsModeA());
  EXPECT_FALSE(G::UseGroupLevelA.isUseEventTestLevel15);

  Serve(R"({"UseGroupLevelA":"[1,2"})");
  // Without clearing, lines from the first fetch would still be in the capture and could satisfy
  // the next check.
  log.Clear();
  ASSERT_TRUE(StartAndFetch());
  // The spacing between name and text differs from the two parse messages above, and the checks
  // match it exactly.
  EXPECT_TRUE(log.Contains("Parse Json False UseGroupLevelA [1,2"));
}

TEST_F(RemoteConfigTest, OutOfRangeModesAndOversizedValuesAreLoggedAndKeepTheirDefaults) {
  // One byte over the limit before the surrounding JSON is even added, so the complete value is
  // certain to be too long.
  const std::string huge(RemoteConfigService::kMaxValueBytes + 1, 'x');
  // The oversized value is otherwise well formed and asks for mode 1, so staying in mode A shows
  // that its size was the reason for dropping it.
  Serve(R"({"TestBonusFoundVer5":"{\"indexMode\":-1}","UseGroupLevelA":"{\"indexMode\":99999}",
            "UseTagAngebotAtCoinContainer":"{\"indexMode\":1,\"description\":\")" + huge + R"(\"}"})");
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  engine::Log::Capture log;
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(log.Contains("Config TestBonusFoundVer5: indexMode -1 is not a mode; keeping the default"));
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeA());
  // A large positive number is reported differently from a negative one: it is called neither A
  // nor B, while -1 is refused as a mode.
  EXPECT_TRUE(log.Contains("Config UseGroupLevelA: indexMode 99999 is neither mode A nor mode B"));
  EXPECT_TRUE(log.Contains("Remote config: the value of UseTagAngebotAtCoinContainer has"));
  EXPECT_TRUE(G::UseTagAngebotAtCoinContainer.IsModeA());
  // The oversized value must not reach the log in full either; 40 bytes are allowed on top of the
  // limit.
  for (const engine::LogLine& line : log.Lines()) EXPECT_LE(line.text.size(), engine::Log::kMaxLineBytes + 40);
}

TEST_F(RemoteConfigTest, BadAnswersKeepTheDefaultsAndStillNotify) {
  struct Case {
    const char* name;
    const char* path;
    std::string body;
    int status;
  };
  // The first case carries a body that would select mode B, so mode A afterwards proves that the
  // body of a 500 answer is not used. The timeout case leaves its body empty because /slow does
  // not read it.
  const Case cases[] = {
      {"server error", "/config", R"({"TestBonusFoundVer5":"{\"indexMode\":1}"})", 500},
      {"not JSON", "/config", "<html>gateway</html>", 200},
      {"not an object", "/config", R"(["TestBonusFoundVer5"])", 200},
      {"timeout", "/slow", "", 200},
  };
  // Far below the 20 seconds /slow may hold a request, so the client gives up first and the test
  // stays quick.
  RemoteConfigService::Current().SetTimeoutSeconds(0.3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.body, c.status);
    MyRemoteConfigManager::SetEndpoint(Url(c.path));
    engine::Log::Capture log;
    ASSERT_TRUE(StartAndFetch());
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_TRUE(G::TestBonusFoundVer5.IsModeA());
    // The log lines alone could come from the notification path; this confirms that the service
    // recorded the failure as well.
    EXPECT_EQ(RemoteConfigService::Current().Info().lastFetchStatus, LastFetchStatus::Failure);
  }
}

TEST_F(RemoteConfigTest, ThrottledServerIsNotAskedAgainUntilTheWindowEnds) {
  Serve("{}", 429);
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  engine::Log::Capture log;
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(log.Contains("Fetch throttled until 2026-01-05T09:01"));
  // The throttled start still has to notify, but the hit count stays at 1 because no second
  // request goes out.
  ASSERT_TRUE(StartAndFetch());
  EXPECT_EQ(hits_, 1);
  // Moves the fixture's clock, not real time, by exactly the window, so a fetch must be allowed
  // again at its very end and not just after it.
  clock.Advance(RemoteConfigService::kThrottleSeconds);
  Serve(R"({"TestBonusFoundVer5":"{\"indexMode\":1}"})");
  ASSERT_TRUE(StartAndFetch());
  EXPECT_EQ(hits_, 2);
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeB());
}

TEST_F(RemoteConfigTest, ActivatedValuesAreCachedForTheNextRunAndADamagedCacheIsIgnored) {
  Serve(R"({"TestBonusFoundVer5":"{\"indexMode\":1}"})");
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  ASSERT_TRUE(StartAndFetch());
  ASSERT_TRUE(std::filesystem::exists(dataDir / RemoteConfigService::kCacheFileName));

  // Next run, offline: the cached value is active before and after the failed fetch.
  RemoteConfigService::Current().Reset();
  G::BuildFixedValues();
  engine::Network::SetOnline(false);
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeB());

  RemoteConfigService::Current().Reset();
  // The temporary stream closes at the end of the statement, so the broken text is on disk before
  // the next start reads it.
  std::ofstream(dataDir / RemoteConfigService::kCacheFileName) << "{\"values\": [broken";
  engine::Log::Capture log;
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(log.Contains("is damaged, ignoring it"));
  // Neither source is usable now, the cache being damaged and the network off, so the value falls
  // back to its default.
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeA());
}

TEST_F(RemoteConfigTest, ALocalJsonFileServesOfflineAndValuesReadTyped) {
  const auto file = dataDir / "offline-config.json";
  // Covers the forms the typed getters must accept: a leading space, a capitalised boolean, a
  // number that is not a string, and 9000000000, which is above the 32-bit maximum of 2147483647.
  std::ofstream(file) << R"({"TestBonusFoundVer5":"{\"indexMode\":1}","Level":" 42","Ratio":"0.25",
                            "Flag":"True","Big":"9000000000","Count":7})";
  engine::Network::SetOnline(false);  // a file needs no network
  MyRemoteConfigManager::SetEndpoint(file.string());
  ASSERT_TRUE(StartAndFetch());
  EXPECT_TRUE(G::TestBonusFoundVer5.IsModeB());
  EXPECT_EQ(MyRemoteConfigManager::GetIntValue("Level"), 42);
  EXPECT_EQ(MyRemoteConfigManager::GetIntValue("Count"), 7);  // a number is kept as its text
  EXPECT_FLOAT_EQ(MyRemoteConfigManager::GetFloatValue("Ratio"), 0.25f);
  EXPECT_DOUBLE_EQ(MyRemoteConfigManager::GetDoubleValue("Ratio"), 0.25);
  EXPECT_EQ(MyRemoteConfigManager::GetLongValue("Big"), 9000000000LL);
  EXPECT_TRUE(MyRemoteConfigManager::GetBoolValue("Flag"));
  // A key that is nowhere to be found reads as false instead of failing.
  EXPECT_FALSE(MyRemoteConfigManager::GetBoolValue("Missing"));
  EXPECT_EQ(MyRemoteConfigManager::GetStringValue("Plexaro_Config"),
            R"({"isUseHintRandomWord":true,"isUseGroupLevelA":true})");  // the registered default
}

TEST_F(RemoteConfigTest, DriverAnswersEveryValueWithItsMode) {
  Serve(R"({"TestBonusFoundVer5":"{\"indexMode\":1}"})");
  MyRemoteConfigManager::SetEndpoint(Url("/config"));
  ASSERT_TRUE(StartAndFetch());
  RegisterConfigDriverCommands();
  // Parsed as ordered_json so that the keys keep the order in which the driver wrote them; plain
  // json would sort them, and the check of the first key would fail.
  const auto answer = nlohmann::ordered_json::parse(engine::Driver::HandleLine(R"({"cmd":"config"})"));
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["fetch"], "success");
  const auto& values = answer["values"];
  EXPECT_EQ(values.size(), 71u);
  EXPECT_EQ(values.begin().key(), "TestBonusFoundVer5");
  // The answer is const, so these lookups cannot insert a missing key; a key has to exist before
  // it is read this way.
  EXPECT_EQ(values["TestBonusFoundVer5"]["indexMode"], 1);
  EXPECT_EQ(values["TestBonusFoundVer5"]["remote"], true);
  EXPECT_EQ(values["TestRemoveFailPopup"]["indexMode"], 1);
  // The flag separates values taken from the service from fixed ones: this entry has mode 1
  // without any remote value behind it.
  EXPECT_EQ(values["TestRemoveFailPopup"]["remote"], false);
  EXPECT_EQ(values["CoinRewardPerWord"]["myCoin"], 5);
}

TEST_F(RemoteConfigTest, CommandLineSettingsAreTakenOutOfTheArguments) {
  std::vector<std::string> args = {"--headless", "--remote-config", "cfg.json", "--time-server",
                                   "http://127.0.0.1:9/", "--seed"};
  ASSERT_TRUE(ApplyServiceOptions(args));
  // Both the option and its value are removed, and the remaining arguments keep their order for
  // whoever parses them next.
  EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--seed"}));
  // A relative path is stored as an absolute file URL, so a later change of the working directory
  // does not affect it.
  EXPECT_EQ(RemoteConfigService::Current().Endpoint(),
            "file://" + std::filesystem::absolute("cfg.json").string());
  std::vector<std::string> missing = {"--remote-config"};
  std::string error;
  // Here the option is the last argument, so there is no value to take. The error string is
  // optional, as the call above leaves it out.
  EXPECT_FALSE(ApplyServiceOptions(missing, &error));
  EXPECT_EQ(error, "--remote-config needs a value");
}

}  // namespace
}  // namespace Quillo
