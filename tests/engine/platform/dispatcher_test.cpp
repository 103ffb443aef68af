/*
 * Exercises a static queue of actions: Post adds one from the calling thread, WaitForWork waits a
 * limited time for something to be queued, and RunPending runs the waiting batch on its caller's
 * thread and returns how many it took. The queue outlives a single test, so the fixture empties it
 * before and after each one.
 */
#include "engine/platform/Dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { Dispatcher::Clear(); }
  void TearDown() override { Dispatcher::Clear(); }
};

TEST_F(DispatcherTest, RunsInOrderAndDefersWhatActionsPost) {
  std::vector<int> ran;
  Dispatcher::Post([&] { ran.push_back(1); });
  Dispatcher::Post([&] {
    ran.push_back(2);
    Dispatcher::Post([&] { ran.push_back(4); });  // next frame
  });
  Dispatcher::Post([&] { ran.push_back(3); });
  // Three actions were queued when the batch began, so 3 comes back, and the one posted meanwhile
  // waits for the second call.
  EXPECT_EQ(Dispatcher::RunPending(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Dispatcher::PendingCount(), 1u);
  EXPECT_EQ(Dispatcher::RunPending(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Dispatcher::RunPending(), 0u);
}

TEST_F(DispatcherTest, ActionsFromOtherThreadsRunOnTheCallingThread) {
  EXPECT_FALSE(Dispatcher::WaitForWork(0ms));
  std::vector<std::thread::id> where;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] {
      // The workers only post. The vector needs no lock because the actions append to it later,
      // inside RunPending on the test's thread.
      for (int k = 0; k < 100; ++k) Dispatcher::Post([&] { where.push_back(std::this_thread::get_id()); });
    });
  EXPECT_TRUE(Dispatcher::WaitForWork(5s));
  // Joining first guarantees that all 4 x 100 posts are queued before the single RunPending below.
  for (auto& t : threads) t.join();
  Dispatcher::RunPending();
  ASSERT_EQ(where.size(), 400u);
  for (const auto& id : where) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(DispatcherTest, AThrowingActionIsLoggedAndTheRestStillRun) {
  Log::Capture capture;
  bool after = false;
  Dispatcher::Post([] { throw std::runtime_error("boom"); });
  Dispatcher::Post([&] { after = true; });
  // An action that throws still counts as run, hence 2.
  EXPECT_EQ(Dispatcher::RunPending(), 2u);
  EXPECT_TRUE(after);
  EXPECT_TRUE(capture.Contains("[Dispatcher] Action failed: boom"));
}

}  // namespace
}  // namespace engine
