// The world-time request against a local server: a good answer, malformed and missing answers,
// HTTP errors, no answer at all (the 7-second watchdog) and the 10-second reuse of an answer.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/time/GameTestFixture.h"
#include "game/time/TimeControllerServer.h"

namespace Quillo {
namespace {

using engine::DateTime;

class TimeServerTest : public testing::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    server_.Get(TimeControllerServer::kPath, [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      std::unique_lock lock(mutex_);
      if (hold_) released_.wait_for(lock, std::chrono::seconds(20), [this] { return !hold_; });
      res.status = status_;
      res.set_content(body_, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost and join() would hang: wait until it listens.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    TimeControllerServer::SetServerAddress("http://127.0.0.1:" + std::to_string(port_) + "/");
    Load([](engine::Scene& s) { s.CreateObject("server-time")->AddComponent<TimeControllerServer>(); });
    Frame();
    server = TimeControllerServer::Instance();
  }
  void TearDown() override {
    Answer(200, "");
    GameTestFixture::TearDown();
    server_.stop();
    thread_.join();
    TimeControllerServer::SetServerAddress("");
  }
  void Answer(int status, std::string body, bool hold = false) {
    {
      std::lock_guard lock(mutex_);
      status_ = status;
      body_ = std::move(body);
      hold_ = hold;
    }
    released_.notify_all();
  }
  // Lets a request in flight deliver its result before the next frame (bounded, never sleeps idle).
  static void WaitForHttp() {
    if (engine::Http::PendingCount() > 0 && engine::Dispatcher::PendingCount() == 0)
      engine::Dispatcher::WaitForWork(std::chrono::milliseconds(200));
  }
  struct Result {
    bool success;
    DateTime time;
  };
  // Asks for the time and runs frames until the callback came or `seconds` of game time passed.
  std::optional<Result> Ask(double seconds = 8) {
    std::optional<Result> result;
    server->GetTimeFromServer([&](bool ok, DateTime t) { result = Result{ok, t}; });
    const int frames = int(seconds * 60);
    for (int i = 0; i < frames && !result; ++i) {
      WaitForHttp();
      Frame();
    }
    return result;
  }

  TimeControllerServer* server = nullptr;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::condition_variable released_;
  int status_ = 200;
  std::string body_;
  bool hold_ = false;
};

const char* const kGoodAnswer =
    "abbreviation: CET\nclient_ip: 127.0.0.1\ndatetime: 2023-02-05T05:23:36.499255+01:00\nday_of_week: 0\n";

TEST_F(TimeServerTest, AGoodAnswerIsParsedToLocalTimeAndCounted) {
  Answer(200, kGoodAnswer);
  engine::Log::Capture log;
  auto r = Ask();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->success);
  EXPECT_EQ(r->time.ToIso(), "2023-02-05T05:23:36");  // the device zone is UTC+1, like the answer
  EXPECT_EQ(r->time.Millisecond(), 499);
  EXPECT_EQ(r->time.kind, engine::DateTimeKind::Local);
  EXPECT_TRUE(log.Contains("GetTimeFromServer"));
  EXPECT_TRUE(server->IsReallyGetTimeFromServer());
  EXPECT_EQ(prefs.GetInt(TimeControllerServer::kKeyCountGetTimeServer), 1);

  clock.SetUtcOffsetMinutes(120);  // another zone converts the same instant
  EXPECT_EQ(server->ParseAnswer(kGoodAnswer).ToIso(), "2023-02-05T06:23:36");
}

TEST_F(TimeServerTest, AnAnswerIsReusedForTenSeconds) {
  Answer(200, kGoodAnswer);
  ASSERT_TRUE(Ask());
  auto again = Ask(0);  // answered within the call, no frame needed
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->success);
  EXPECT_EQ(hits_, 1);
  EXPECT_EQ(prefs.GetInt(TimeControllerServer::kKeyCountGetTimeServer), 1);
  Run(10.1);
  ASSERT_TRUE(Ask());
  EXPECT_EQ(hits_, 2);
}

TEST_F(TimeServerTest, MalformedAnswersUseTheDeviceTimeAndStillSucceed) {
  for (const char* body : {"datetime: yesterday at noon\n", "abbreviation: CET\nutc_offset: +01:00\n",
                           "datetime: 2023-02-05T05:23:36+01:00\n", "datetime:2023-02-05T05:23:36.499255+01:00"}) {
    SCOPED_TRACE(body);
    Answer(200, body);
    engine::Log::Capture log;
    const DateTime deviceUtc = clock.UtcNow();
    auto r = Ask();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->success);
    EXPECT_TRUE(log.Contains("Parse Time Fail"));
    EXPECT_NEAR(r->time.SecondsSince(deviceUtc), 0, 1);
    EXPECT_FALSE(server->IsReallyGetTimeFromServer());
    Run(10.1);  // past the reuse window
  }
}

TEST_F(TimeServerTest, FailuresAndSilenceReportFailureAfterTheWatchdog) {
  struct Case {
    const char* name;
    int status;
    bool hold;
    bool offline;
    const char* logLine;
  };
  const Case cases[] = {
      {"missing page", 404, false, false, "Berlin.txt: HTTP Error: HTTP 404"},
      {"no connection", 200, false, true, "Berlin.txt: Error: offline"},
      {"no answer", 200, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.status, kGoodAnswer, c.hold);
    engine::Network::SetOnline(!c.offline);
    engine::Log::Capture log;
    std::optional<Result> r;
    server->GetTimeFromServer([&](bool ok, DateTime t) { r = Result{ok, t}; });
    // Nothing is reported before 7 s of waiting...
    for (int i = 0; i < int(6.9 * 60); ++i) {
      if (!c.hold) WaitForHttp();
      Frame();
    }
    EXPECT_FALSE(r);
    Run(0.2);
    ASSERT_TRUE(r);  // ...then failure with the default time
    EXPECT_FALSE(r->success);
    EXPECT_EQ(r->time, DateTime());
    if (c.logLine) EXPECT_TRUE(log.Contains(c.logLine));
    Answer(200, kGoodAnswer);
    engine::Network::SetOnline(true);
  }
}

}  // namespace
}  // namespace Quillo
