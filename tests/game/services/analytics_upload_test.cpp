// Sending the analytics lines to a collector (a local server on 127.0.0.1): batches of at most 50
// lines, every 30 s of game clock or as soon as 50 wait; across an outage (nothing listening, then
// 5xx answers, then a working collector) and a restart every line arrives exactly once; and a
// collector that never answers holds up neither the game nor quitting.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Clock.h"
#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/AnalyticsStore.h"
#include "game/services/backend/AnalyticsUploader.h"

namespace Quillo {
namespace {
namespace fs = std::filesystem;

// A collector that answers `status` (or holds its answer while `hold` is set) and counts every
// line of the requests it took with a 2xx answer.
class Collector {
 public:
  explicit Collector(int port) {
    server_.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      ++requests_;
      if (hold_) {
        held_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(20), [this] { return !hold_; });  // bounded
      }
      res.status = status_;
      if (status_ >= 200 && status_ < 300) {
        std::istringstream lines(req.body);
        int inRequest = 0;
        for (std::string line; std::getline(lines, line); ++inRequest)
          ++received_[nlohmann::json::parse(line)["seq"].get<int64_t>()];
        largestBatch_ = std::max(largestBatch_, inRequest);
        contentType_ = req.get_header_value("Content-Type");
      }
    });
    EXPECT_TRUE(server_.bind_to_port("127.0.0.1", port));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  }
  ~Collector() {
    Hold(false);
    server_.stop();
    thread_.join();
  }

  void Answer(int status) {
    std::lock_guard lock(mutex_);
    status_ = status;
  }
  void Hold(bool hold) {
    std::lock_guard lock(mutex_);
    hold_ = hold;
    changed_.notify_all();
  }
  bool WaitUntilHeld() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; });
  }
  bool Holding() {
    std::lock_guard lock(mutex_);
    return hold_;
  }
  int Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::map<int64_t, int> Received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  int LargestBatch() {
    std::lock_guard lock(mutex_);
    return largestBatch_;
  }
  std::string ContentType() {
    std::lock_guard lock(mutex_);
    return contentType_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int status_ = 200;
  bool hold_ = false, held_ = false;
  int requests_ = 0, largestBatch_ = 0;
  std::map<int64_t, int> received_;
  std::string contentType_;
};

// A port nothing listens on (yet): bound once by a socket that is closed again.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

class AnalyticsUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-analytics-upload-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Clock::SetCurrent(&clock);
    port = FreePort();
    ASSERT_GT(port, 0);
  }
  void TearDown() override {
    engine::Clock::SetCurrent(nullptr);
    fs::remove_all(dir);
  }
  AnalyticsService::Settings Settings() const {
    AnalyticsService::Settings s;
    s.folder = dir.string();
    s.collectorUrl = "http://127.0.0.1:" + std::to_string(port) + "/collect";
    return s;
  }
  void Open(AnalyticsService& analytics) {
    ASSERT_TRUE(analytics.Open(Settings()));
    analytics.SetCollectionEnabled(true);
  }
  static void Log(AnalyticsService& analytics, int count) {
    for (int i = 0; i < count; ++i) analytics.LogEvent("E");
  }
  // Runs one frame's check and waits for the worker to finish what it started.
  static void TickAndWait(AnalyticsService& analytics) {
    analytics.Tick();
    ASSERT_TRUE(analytics.Uploader()->WaitIdle(10));
  }

  fs::path dir;
  int port = 0;
  engine::VirtualClock clock;
};

TEST_F(AnalyticsUploadTest, EveryLineReachesTheCollectorOnceAcrossAnOutageAndARestart) {
  AnalyticsService analytics;
  Open(analytics);
  Log(analytics, 30);
  TickAndWait(analytics);  // neither 30 s nor 50 lines yet
  EXPECT_EQ(analytics.Collector().retries, 0);

  // Nothing listens: the timer's flush fails and the lines stay on disk.
  clock.Advance(30);
  TickAndWait(analytics);
  EXPECT_EQ(analytics.Collector().retries, 1);
  Log(analytics, 30);
  TickAndWait(analytics);  // 60 wait, but after a failure only the timer tries again
  EXPECT_EQ(analytics.Collector().retries, 1);
  EXPECT_EQ(analytics.Collector().pending, 60);

  auto collector = std::make_unique<Collector>(port);
  collector->Answer(503);
  clock.Advance(29);
  TickAndWait(analytics);
  EXPECT_EQ(collector->Requests(), 0);
  clock.Advance(1);
  TickAndWait(analytics);
  EXPECT_EQ(collector->Requests(), 1);
  EXPECT_EQ(analytics.Collector().retries, 2);
  EXPECT_EQ(analytics.Collector().lastError, "HTTP 503");

  collector->Answer(200);
  clock.Advance(30);
  TickAndWait(analytics);
  EXPECT_EQ(analytics.Collector().linesSent, 60);
  EXPECT_EQ(analytics.Collector().pending, 0);
  EXPECT_EQ(collector->LargestBatch(), 50);
  EXPECT_EQ(collector->ContentType(), "application/x-ndjson");

  Log(analytics, 50);  // a full batch goes without waiting for the timer
  TickAndWait(analytics);
  EXPECT_EQ(analytics.Collector().linesSent, 110);

  Log(analytics, 5);
  const AnalyticsService::CollectorStats before = analytics.Collector();
  analytics.Close();  // quits with 5 lines unsent
  AnalyticsService next;
  Open(next);
  Log(next, 1);
  clock.Advance(30);
  TickAndWait(next);

  const std::map<int64_t, int> received = collector->Received();
  ASSERT_EQ(received.size(), 116u);
  EXPECT_EQ(received.begin()->first, 1);
  EXPECT_EQ(received.rbegin()->first, 116);
  for (const auto& [seq, times] : received) EXPECT_EQ(times, 1) << "line " << seq;
  const AnalyticsService::CollectorStats stats = next.Collector();
  EXPECT_EQ(before.linesSent + stats.linesSent, 116);
  std::cout << "[collector] lines sent " << before.linesSent + stats.linesSent << ", failed flushes "
            << before.retries + stats.retries << ", requests " << collector->Requests() << "\n";
}

TEST_F(AnalyticsUploadTest, ACollectorThatNeverAnswersHoldsUpNeitherTheGameNorQuitting) {
  Collector collector(port);
  collector.Hold(true);
  {
    AnalyticsService analytics;
    Open(analytics);
    Log(analytics, 1);
    clock.Advance(30);
    analytics.Tick();
    ASSERT_TRUE(collector.WaitUntilHeld());
    // The game goes on writing and ticking while the request hangs.
    for (int frame = 0; frame < 100; ++frame) {
      analytics.LogEvent("WHILE_WAITING");
      analytics.Tick();
    }
    EXPECT_TRUE(analytics.Uploader()->Busy());
    analytics.Close();
    EXPECT_TRUE(collector.Holding());  // closed without the collector ever answering
  }
  collector.Hold(false);
  AnalyticsStore store(dir.string());
  ASSERT_TRUE(store.Open());
  EXPECT_EQ(store.LastSeq(), 101);
  EXPECT_EQ(store.SentSeq(), 0);  // nothing counts as sent: it all goes out next time
}

}  // namespace
}  // namespace Quillo
