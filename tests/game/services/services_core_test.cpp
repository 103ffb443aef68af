// The services core starting the suite as the game does: readiness announced on the main thread
// (pre-init, then init success) with the log lines of each wrapper; calls before readiness or
// after a failed start dropped, not delayed; and the push permission request's outcomes logged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Dispatcher.h"
#include "engine/platform/FrameSystems.h"
#include "engine/storage/Prefs.h"
#include "game/framework/DeviceId.h"
#include "game/services/GameAnalytics.h"
#include "game/services/PushMessaging.h"
#include "game/services/ServicesCore.h"
#include "game/services/backend/AnalyticsStore.h"
#include "game/services/backend/MessagingService.h"
#include "game/services/backend/ServiceSuite.h"

namespace Quillo {
namespace {
namespace fs = std::filesystem;

// Runs the service suite through real frames and checks what reaches the log and the analytics
// file. Restart sets up the runtime, configures the suite and creates the wrappers; the suite's
// check runs on a worker, and its answers come back through the dispatcher, which a frame hook
// empties. Tests connect their handlers and log capture after Restart and then call RunUntil,
// since readiness is announced only once frames run. Suite, dispatcher and current preferences are
// global, so TearDown resets them.
class ServicesCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-services-core-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Every test thus begins with a default start already under way; a test that needs other
    // settings calls Restart again.
    Restart({});
  }
  void TearDown() override {
    engine::FrameSystems::ResetAll();
    engine::Dispatcher::Clear();
    ServiceSuite::Configure({});
    // prefs is a member of this fixture and dies after TearDown, so the global pointer must not
    // outlive it.
    engine::Prefs::SetCurrent(nullptr);
    fs::remove_all(dir);
  }
  // A clean runtime with an empty scene and the three wrappers, as the game's start-up makes them.
  void Restart(ServiceSettings settings, const PermissionOutcome& permission = {}) {
    engine::FrameSystems::ResetAll();
    engine::Dispatcher::Clear();
    engine::FrameSystems::Install();
    // Runs the worker's queued answers on the thread that calls Tick, which is how readiness gets
    // to the main thread.
    engine::Runtime::AddHook(engine::FramePhase::BeforeUpdate, [] { engine::Dispatcher::RunPending(); });
    engine::Prefs::SetCurrent(&prefs);
    // A folder given by the test is kept, which the storage failure case relies on.
    if (settings.folder.empty()) settings.folder = dir.string();
    ServiceSuite::Configure(settings);
    // Set after Configure, so that it applies to the newly configured suite, and before
    // PushMessaging is created and can ask for permission.
    ServiceSuite::Instance().Messaging().SetPermissionOutcome(permission);
    engine::SceneManager::Register("services_test", [](engine::Scene&) {});
    // The wrappers live on scene objects, which the first test looks up by name, so a scene is
    // loaded before they are created.
    engine::SceneManager::Load("services_test");
    ServicesCore::CreateAtStartup();
    GameAnalytics::CreateAtStartup();
    PushMessaging::CreateAtStartup();
  }
  // Runs frames, waiting for the worker's answers instead of sleeping, until `done` holds.
  static bool RunUntil(const std::function<bool()>& done) {
    // At most 300 rounds of one frame and a wait of up to 10 ms, so about three seconds of waiting
    // before giving up.
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      engine::Runtime::Tick(1 / 60.f);
      engine::Dispatcher::WaitForWork(std::chrono::milliseconds(10));
    }
    // Asked once more, so that work done in the last round still counts.
    return done();
  }
  // Each line of the file is one JSON value. A missing file gives an empty list, while a damaged
  // line makes parse throw and fails the test.
  std::vector<nlohmann::json> FileLines() const {
    std::ifstream in(dir / AnalyticsStore::kFileName);
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  fs::path dir;
  engine::Prefs prefs;
};

TEST_F(ServicesCoreTest, ReadinessComesOnTheMainThreadAndOnlyLaterCallsAreSent) {
  // The capture begins after SetUp has created the wrappers, so the start line expected below must
  // be logged during a later frame.
  engine::Log::Capture log;
  std::vector<std::string> order;
  const std::thread::id main = std::this_thread::get_id();
  bool onMain = true;
  engine::ScopedConnection pre = ServicesCore::OnServicesPreInit.Connect([&] {
    order.push_back("pre");
    // Combined with the earlier value, so a single call on another thread leaves it false for
    // good.
    onMain = onMain && std::this_thread::get_id() == main;
  });
  engine::ScopedConnection success = ServicesCore::OnServicesInitSuccess.Connect([&] {
    order.push_back("success");
    onMain = onMain && std::this_thread::get_id() == main;
  });

  GameAnalytics::LogEvent("EARLY");  // before the suite is ready: dropped, never sent later
  GameAnalytics::SetProperties("EARLY_PROPERTY", "1");
  EXPECT_FALSE(ServicesCore::IsServicesInitialized());
  ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"pre", "success"}));
  EXPECT_TRUE(onMain);
  EXPECT_TRUE(ServicesCore::IsServicesInitialized());
  // The permission answer is separate from readiness and needs its own wait.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("RequestPermissionAsync completed"); }));
  for (const char* line : {"ServicesCore: starting the service suite", "------------ Init Done ------ ",
                           "GameAnalytics: platform Linux desktop, device id ",
                           "[Messaging] No push service is configured on this desktop",
                           "PushMessaging: messaging initialized"})
    EXPECT_TRUE(log.Contains(line)) << line;
  // Also covers EARLY_PROPERTY, which contains the same word.
  EXPECT_FALSE(log.Contains("EARLY"));
  // The wrappers are done and gone; the core stays for the run.
  EXPECT_EQ(engine::SceneManager::FindObject("GameAnalytics"), nullptr);
  EXPECT_EQ(engine::SceneManager::FindObject("PushMessaging"), nullptr);
  EXPECT_NE(engine::SceneManager::FindObject(ServicesCore::kObjectName), nullptr);

  GameAnalytics::LogEvent("HOME");
  GameAnalytics::SetProperties("Daily_Complete_Count ", "2");
  GameAnalytics::LogEventWithParamLevel("LEVEL", 3);
  GameAnalytics::LogEventMultiParam("WordReport", {{"reported_word", "HAUS"}});
  EXPECT_TRUE(log.Contains("Log event HOME"));
  EXPECT_TRUE(log.Contains("Log event Daily_Complete_Count    2"));

  // No frame runs after the calls above, so each must have written its line before it returned.
  const auto lines = FileLines();
  // Four calls but five lines: the first is the sign-up property, which start-up sends by itself.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["name"], GameAnalytics::kSignUpMethodProperty);
  EXPECT_EQ(lines[0]["parameters"]["value"], "Google");
  EXPECT_EQ(lines[1]["name"], "HOME");
  // The space at the end belongs to the property name and must reach the file.
  EXPECT_EQ(lines[2]["name"], "Daily_Complete_Count ");
  // Compared with a number, so the level must not be written as a string.
  EXPECT_EQ(lines[3]["parameters"]["Level"], 3);
  EXPECT_EQ(lines[4]["parameters"]["reported_word"], "HAUS");
  // The analytics user is the installation's random id, not anything of the hardware.
  EXPECT_EQ(lines[1]["user"], Vesk::DeviceId::Get());
  EXPECT_EQ(lines[1]["user"], prefs.GetString(Vesk::DeviceId::kPrefKey));
}

TEST_F(ServicesCoreTest, AFailedStartKeepsEveryCallSilentForTheRun) {
  // A plain file where a folder is needed: no folder can be made below it, whatever the user's
  // rights, so the storage case fails every time.
  const fs::path notAFolder = dir.string() + "-file";
  std::ofstream(notAFolder) << "x";
  struct Case {
    ServiceSettings settings;
    const char* status;
  };
  for (const Case& c : {Case{{true, "", ""}, "UnavailableDisabled"},
                        Case{{false, "", (notAFolder / "sub").string()}, "UnavailableStorage"}}) {
    SCOPED_TRACE(c.status);
    Restart(c.settings);
    engine::Log::Capture log;
    int failed = 0, ready = 0;
    // Connected before the first frame, so no signal is missed. The connections are declared after
    // the counters and so end before them.
    engine::ScopedConnection f = ServicesCore::OnServicesInitFailed.Connect([&] { ++failed; });
    engine::ScopedConnection r = ServicesCore::OnServicesPreInit.Connect([&] { ++ready; });
    ASSERT_TRUE(RunUntil([&] { return failed == 1; }));
    EXPECT_TRUE(log.Contains(std::string("Could not resolve all service dependencies: ") + c.status));
    // Once the check is over, 30 more frames let queued work run; only then does a count of one
    // show that nothing was tried again.
    ServiceSuite::Instance().WaitForCheck(std::chrono::seconds(5));
    for (int i = 0; i < 30; ++i) engine::Runtime::Tick(1 / 60.f);  // no retry, no late readiness
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ServicesCore::IsServicesInitialized());
    GameAnalytics::LogEvent("HOME");
    GameAnalytics::SetProperties("Current_Coin", "500");
    EXPECT_FALSE(log.Contains("Log event"));
    EXPECT_FALSE(fs::exists(fs::path(c.settings.folder) / AnalyticsStore::kFileName));
  }
  // It lies beside dir, not inside it, so TearDown would leave it behind.
  fs::remove(notAFolder);
}

TEST_F(ServicesCoreTest, EveryEndOfThePermissionRequestIsLogged) {
  using K = PermissionOutcome::Kind;
  struct Case {
    PermissionOutcome outcome;
    std::vector<std::string> lines;
  };
  // One fault with two errors: the first is logged with its code as Error.3, the second by its
  // text alone, which is why Error.0 must not appear.
  const PermissionOutcome faulted{K::Faulted, {{true, 3, "service unavailable"}, {false, 0, "timed out"}}};
  for (const Case& c : {Case{{K::Canceled, {}}, {"RequestPermissionAsync canceled."}},
                        Case{faulted, {"RequestPermissionAsync encounted an error.", "Error.3: service unavailable",
                                       "timed out"}}}) {
    Restart({}, c.outcome);
    engine::Log::Capture log;
    // Waits for the last line only, so each case has to list its lines in the order they are
    // logged.
    ASSERT_TRUE(RunUntil([&] { return log.Contains(c.lines.back()); }));
    for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains("RequestPermissionAsync completed"));
    EXPECT_FALSE(log.Contains("Error.0"));
  }
}

}  // namespace
}  // namespace Quillo
