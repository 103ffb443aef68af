/*
 * Checks coroutines and signals by driving the engine's frame loop by hand. The fixture loads a
 * one-object scene whose component starts the coroutines, then steps them with fixed ticks of 1/60
 * s, so waits given in seconds turn into exact frame counts. Sequences leave their traces in logs
 * and counters that belong to the test, which are compared between ticks. The signal tests need
 * neither scene nor frames and look at who is called when subscriptions change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
class Host : public Component {
  ENGINE_COMPONENT(Host)
};

class CoroutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    Coroutines::Clear();
    Time::Reset();
    Time::SetScale(1);
    // The builder runs during Load, so host is set by the time SetUp returns.
    SceneManager::Register("c", [this](Scene& s) { host = s.CreateObject("host")->AddComponent<Host>(); });
    SceneManager::Load("c");
  }
  void TearDown() override {
    // One test sets the scale to 0, which would otherwise freeze scaled waits in whatever runs
    // next.
    Time::SetScale(1);
    SceneManager::Reset();
    Coroutines::Clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Runtime::Tick(1 / 60.f);
  }
  Host* host = nullptr;
};

// The coroutine keeps a reference to the log across its waits, so the caller's vector must outlive
// the sequence.
Task Steps(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await WaitSeconds(0.5f);
  log.push_back("half");
  co_await WaitFrames(2);
  log.push_back("frames");
}

Task Outer(std::vector<std::string>& log) {
  log.push_back("outer");
  // The inner task runs as part of this one: "after" is logged only once Steps has reached its
  // end, and both are tracked through the outer handle.
  co_await Steps(log);
  log.push_back("after");
}
}  // namespace

TEST_F(CoroutineTest, RunsToFirstWaitThenResumesOnTimeAndFrames) {
  std::vector<std::string> log;
  // Starting runs the code at once up to the first real wait, through the nested task, so two
  // entries exist before any tick.
  auto h = host->StartCoroutine(Outer(log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin"}));
  Frames(29);
  EXPECT_EQ(log.size(), 2u);
  Frames(1);  // 30 frames = 0.5 s
  EXPECT_EQ(log.back(), "half");
  // The frame wait began in frame 30 and ends in frame 32. The inner task's end and the outer
  // task's last step both happen in that same tick.
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin", "half", "frames", "after"}));
  EXPECT_FALSE(Coroutines::IsRunning(h));
}

TEST_F(CoroutineTest, ScaledWaitsFreezeWithTimeScaleZeroRealtimeWaitsDoNot) {
  int scaled = 0, real = 0;
  // The counter is a parameter because parameters are kept in the coroutine's frame, while
  // captures would stay in the lambda object.
  auto s = [](int& n) -> Task { co_await WaitSeconds(0.1f); n++; };
  auto r = [](int& n) -> Task { co_await WaitSecondsRealtime(0.1f); n++; };
  host->StartCoroutine(s(scaled));
  host->StartCoroutine(r(real));
  Time::SetScale(0);
  // Ten frames are about 0.167 s, enough for the 0.1 s realtime wait but no progress at all for
  // the scaled one.
  Frames(10);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
}

TEST_F(CoroutineTest, StopsWhenOwnerIsDisabledOrDestroyedAndFreesItsFrame) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  auto forever = [](std::shared_ptr<int> keep) -> Task {
    while (true) co_await WaitFrames(1);
  };
  // Moving the token leaves the coroutine's frame as its sole owner, so the weak pointer can
  // expire only when that frame is freed.
  host->StartCoroutine(forever(std::move(token)));
  EXPECT_EQ(Coroutines::Count(), 1u);
  host->SetEnabled(false);
  EXPECT_EQ(Coroutines::Count(), 0u);
  EXPECT_TRUE(watch.expired());

  host->SetEnabled(true);
  host->StartCoroutine(forever(std::make_shared<int>(1)));
  Object::Destroy(host->Owner());
  // Destruction waits for the end of the frame, so a tick is needed before the count drops.
  Frames(1);
  EXPECT_EQ(Coroutines::Count(), 0u);
}

TEST_F(CoroutineTest, WaitCallbackResumesWithTheValueAndInvokeCanBeCancelled) {
  std::function<void(bool)> resolve;
  bool got = false, finished = false;
  // The closure must stay a named local: the coroutine reaches its captures through it on each
  // resume, after a temporary would be gone.
  auto seq = [&]() -> Task {
    got = co_await WaitCallback<bool>([&](std::function<void(bool)> done) { resolve = done; });
    finished = true;
  };
  host->StartCoroutine(seq());
  Frames(3);
  EXPECT_FALSE(finished);
  resolve(true);
  Frames(1);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(got);

  int calls = 0;
  auto a = host->Invoke([&] { calls++; }, 0.2f);
  // Adding 10 instead of 1 makes a wrongly run cancelled call visible, as the total would be 11.
  // Twelve frames are exactly the 0.2 s delay.
  auto b = host->Invoke([&] { calls += 10; }, 0.2f);
  Coroutines::Stop(b);
  Frames(12);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Coroutines::IsRunning(a));
}

TEST_F(CoroutineTest, ASequenceMayStopItselfFromInside) {
  int after = 0;
  auto seq = [&](Host* h) -> Task {
    co_await WaitFrames(1);
    h->StopAllCoroutines();
    after++;  // the current step still finishes; the sequence never resumes again
    co_await WaitFrames(1);
    after++;
  };
  host->StartCoroutine(seq(host));
  Frames(5);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Coroutines::Count(), 0u);
}

TEST(SignalTest, SubscribersMayComeAndGoDuringDispatch) {
  Signal<int> sig;
  std::vector<std::string> calls;
  Connection second;
  // On the first emit this handler removes "second" and adds a "late" one, yet only "first1" is
  // logged. The second emit calls the "late" added earlier, while the one added during that emit
  // waits again. It also disconnects an already ended connection, which must do no harm.
  sig.Connect([&](int v) {
    calls.push_back("first" + std::to_string(v));
    second.Disconnect();                                      // removed before it is reached
    sig.Connect([&](int w) { calls.push_back("late" + std::to_string(w)); });  // waits for next emit
  });
  second = sig.Connect([&](int v) { calls.push_back("second"); });
  sig.Emit(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
  calls.clear();
  sig.Emit(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late2"}));
}

TEST(SignalTest, OwnedSubscriptionsEndWithTheirOwner) {
  Signal<> sig;
  int n = 0;
  {
    // The token's scope is the subscription's lifetime: the emit inside the block counts, and the
    // one after it finds the owner gone.
    LifeToken owner;
    sig.Connect(owner.Watch(), [&] { n++; });
    sig.Emit();
  }
  sig.Emit();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(sig.Empty());
}
