/*
 * Drives the HTTP client against a real local server and checks that results come back through the
 * Dispatcher queue. Http::Get returns an id at once; the result is queued and reaches the callback
 * only when the test thread calls RunPending. Start stores that result in an optional slot, and
 * WaitFor pumps the queue until the slot is filled. The server, its accept thread and the client's
 * workers run alongside the test, so teardown has to end them in a fixed order.
 */
#include "engine/platform/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/platform/Dispatcher.h"
#include "engine/platform/Network.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A local server on 127.0.0.1 with a free port. "/block" holds its answer until Release().
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dispatcher::Clear();
    server_.Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content("hello", "text/plain");
    });
    server_.Get("/api/timezone/Europe/Berlin.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("abbreviation: CET\ndatetime: 2023-02-05T05:23:36.499255+01:00\n", "text/plain");
    });
    server_.Get("/block", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Bounded so a broken test cannot hang the run.
      released_cv_.wait_for(lock, 20s, [this] { return released_; });
      res.set_content("late", "text/plain");
    });
    // Binding on the test thread makes the port known before a test builds its first URL.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // The socket already listens, so requests queue until the accept loop runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost and join() would hang: wait until it listens.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  }

  // The order matters. Release frees a handler still held in "/block", so the client's workers and
  // the server can finish; only then are they joined and stopped. Clearing the queue comes last
  // because callbacks posted during the shutdown refer to locals of a test body that has already
  // returned.
  void TearDown() override {
    Release();
    Http::Shutdown();
    server_.stop();
    if (thread_.joinable()) thread_.join();
    Network::SetOnline(true);
    Dispatcher::Clear();
  }

  void Release() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex, so the handler cannot check the flag, miss the notification and then
      // sleep for its full 20 s.
      released_ = true;
    }
    released_cv_.notify_all();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Runs the main-thread queue until `result` is delivered or 10 s pass.
  static void WaitFor(const std::optional<HttpResult>& result) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
      // Each wait is short so that the deadline is checked again even if nothing is ever posted.
      Dispatcher::WaitForWork(100ms);
      Dispatcher::RunPending();
    }
  }

  // Starts a GET whose result lands in the returned slot.
  static int Start(const std::string& url, double timeout, std::optional<HttpResult>& slot) {
    return Http::Get(url, timeout, [&slot](const HttpResult& r) {
      EXPECT_FALSE(slot.has_value()) << "callback ran twice";
      slot = r;
    });
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Atomic because the server's threads increment it while the test thread reads it.
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::condition_variable released_cv_;
  // Guarded by mutex_. Once true it stays true for the rest of the test, so later "/block"
  // requests are answered at once.
  bool released_ = false;
};

TEST_F(HttpTest, AnswersArriveOnTheMainThreadWithBodyAndStatus) {
  std::optional<HttpResult> ok, missing, time;
  const int a = Start(Url("/ok"), 5, ok);
  const int b = Start(Url("/nothing-here"), 5, missing);
  Start(Url("/api/timezone/Europe/Berlin.txt"), 5, time);
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_FALSE(ok.has_value());  // never inside Get
  // The three answers may arrive in a different order. Each wait runs whatever is queued, so a
  // later wait returns at once if its slot is already filled.
  WaitFor(ok);
  WaitFor(missing);
  WaitFor(time);
  ASSERT_TRUE(ok && missing && time);

  EXPECT_TRUE(ok->ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->body, "hello");
  EXPECT_EQ(ok->error, "");

  EXPECT_FALSE(missing->ok);
  // The server did answer, so its status is kept although ok is false; a request that gets no
  // answer reports status 0.
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->error, "HTTP 404");

  EXPECT_NE(time->body.find("datetime: 2023-02-05T05:23:36.499255+01:00"), std::string::npos);
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, AServerThatDoesNotAnswerTimesOut) {
  std::optional<HttpResult> result;
  const auto start = std::chrono::steady_clock::now();
  Start(Url("/block"), 0.3, result);
  EXPECT_EQ(Http::PendingCount(), 1u);
  WaitFor(result);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->status, 0);
  EXPECT_EQ(result->error, "timeout");
  // The lower bound leaves a little slack under the 0.3 s timeout. The upper one is far below the
  // 20 s the handler may hold, so passing means the client gave up by itself.
  EXPECT_GE(waited, 0.25);
  EXPECT_LT(waited, 5.0);
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, OfflineFailsAtOnceWithoutTouchingTheServer) {
  Network::SetOnline(false);
  EXPECT_FALSE(Network::IsOnline());
  std::optional<HttpResult> result;
  Start(Url("/ok"), 5, result);
  EXPECT_FALSE(result.has_value());
  // One pass without waiting is enough: the offline failure is already queued when Get returns,
  // but it is still not delivered from inside Get.
  Dispatcher::RunPending();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->error, "offline");
  EXPECT_EQ(hits_, 0);

  Network::SetOnline(true);
  // A filled slot would end WaitFor immediately and trip the "callback ran twice" check.
  result.reset();
  Start(Url("/ok"), 5, result);
  WaitFor(result);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok);
  EXPECT_EQ(hits_, 1);
}

TEST_F(HttpTest, ACancelledRequestNeverCallsBack) {
  bool called = false;
  const int blocked = Http::Get(Url("/block"), 5, [&](const HttpResult&) { called = true; });
  const int queued = Http::Get("file:///nonexistent", 5, [&](const HttpResult&) { called = true; });
  EXPECT_EQ(Http::PendingCount(), 2u);
  Http::Cancel(blocked);
  Http::Cancel(queued);
  Http::Cancel(12345);  // unknown ids are ignored
  // Cancelled requests stop counting at once, even while the server still holds the answer to the
  // first.
  EXPECT_EQ(Http::PendingCount(), 0u);
  // Lets the held answer go out after the cancellation, the late case in which a callback could
  // still slip through.
  Release();
  Http::Shutdown();  // joins the workers, so whatever they posted is queued by now
  Dispatcher::RunPending();
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, FileUrlsReadLocalFilesEvenOffline) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lettrova-http-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The space in the name makes the URL below need %20, so the read succeeds only if the path is
  // percent-decoded.
  const auto file = dir / "remote config.json";
  // The temporary stream is closed at the end of this statement, so the content is on disk before
  // the request reads it.
  std::ofstream(file) << R"({"UseGroupLevelA":"{\"indexMode\":1}"})";

  Network::SetOnline(false);
  std::optional<HttpResult> found, missing;
  Start("file://" + (dir / "remote%20config.json").string(), 1, found);
  Start("file://" + (dir / "absent.json").string(), 1, missing);
  Dispatcher::RunPending();
  ASSERT_TRUE(found && missing);
  EXPECT_TRUE(found->ok);
  EXPECT_EQ(found->status, 200);
  EXPECT_EQ(found->body, R"({"UseGroupLevelA":"{\"indexMode\":1}"})");
  EXPECT_FALSE(missing->ok);
  // An absent file gives the same status as a missing page on a server.
  EXPECT_EQ(missing->status, 404);
  EXPECT_NE(missing->error.find("file not found"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST_F(HttpTest, BadUrlsAndRefusedConnectionsFailCleanly) {
  std::optional<HttpResult> unsupported, refused;
  Start("ftp://127.0.0.1/x", 1, unsupported);
  Start("http://127.0.0.1:1/", 2, refused);  // nothing listens on port 1
  WaitFor(unsupported);
  WaitFor(refused);
  ASSERT_TRUE(unsupported && refused);
  EXPECT_FALSE(unsupported->ok);
  EXPECT_EQ(unsupported->error, "unsupported URL: ftp://127.0.0.1/x");
  EXPECT_FALSE(refused->ok);
  // No response was received, so there is no status to report.
  EXPECT_EQ(refused->status, 0);
  EXPECT_NE(refused->error.find("request failed"), std::string::npos);
}

}  // namespace
}  // namespace engine
