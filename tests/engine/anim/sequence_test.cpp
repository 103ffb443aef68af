/*
 * Builds timelines of tweens on two objects, ticks them by hand and checks where the objects stand
 * at chosen moments. Linear eases make a position a direct reading of timeline time, so expected
 * values can be worked out from the item times. A sequence has to be fully built before its first
 * tick, since later additions are refused. Callbacks record into locals of the test, which shows
 * firing order and count as well as position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

// Both objects start at x = 0. A test that resets one of them must not call its position reader
// afterwards, because the reader dereferences the pointer.
class SequenceTest : public anim_test::TweenTest {
 protected:
  std::unique_ptr<Object> a = Object::Create("a"), b = Object::Create("b");
  float Ax() const { return a->Transform().AnchoredPosition().x; }
  float Bx() const { return b->Transform().AnchoredPosition().x; }
  Tween& LinearX(Object* o, float to, float d) { return Tweens::MoveX(o, to, d).SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackRunAtTheirTimes) {
  std::vector<float> calledAt;
  float clock = 0;
  int completes = 0;
  Sequence& s = Tweens::Sequence();
  s.Append(LinearX(a.get(), 100, 1))             // a: 0 .. 1
      .Join(LinearX(b.get(), 50, 0.5f))          // b: 0 .. 0.5, with a
      .AppendInterval(0.5f)                      // nothing: 1 .. 1.5
      .AppendCallback([&] { calledAt.push_back(clock); })  // at 1.5
      .Append(LinearX(a.get(), 0, 1))            // a back: 1.5 .. 2.5, from where it is then
      .OnComplete([&] { ++completes; });
  // 1 + 0.5 + 1: the joined tween ends inside the first one and adds nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  EXPECT_EQ(Tweens::Count(), 1);  // the sequence drives its tweens; they are not counted

  // The clock moves before the tick, so a callback records the time at the end of the frame that
  // reached it, not its own place on the timeline.
  auto step = [&](float dt) { clock += dt; Tweens::Tick(dt, dt); };
  step(0.25f);
  EXPECT_NEAR(Ax(), 25, 1e-3f);
  EXPECT_NEAR(Bx(), 25, 1e-3f);
  step(0.5f);  // 0.75
  EXPECT_NEAR(Ax(), 75, 1e-3f);
  EXPECT_EQ(Bx(), 50);
  step(0.5f);  // 1.25: inside the interval
  EXPECT_EQ(Ax(), 100);
  EXPECT_TRUE(calledAt.empty());
  step(0.5f);  // 1.75
  // The callback is due at 1.5 but fires in the tick that ends at 1.75. That same tick already
  // plays 0.25 s of the way back, so a stands at 75.
  EXPECT_EQ(calledAt, std::vector<float>{1.75f});
  EXPECT_NEAR(Ax(), 75, 1e-3f);
  step(1.f);   // 2.75
  EXPECT_EQ(Ax(), 0);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(calledAt.size(), 1u);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(SequenceTest, InsertPrependIntervalAndChildDelaysPlaceTweens) {
  Sequence& s = Tweens::Sequence();
  s.Append(LinearX(a.get(), 10, 1))              // 0 .. 1, shifted to 0.5 .. 1.5 below
      .PrependInterval(0.5f)
      .Insert(0.25f, LinearX(b.get(), 10, 0.5f).SetDelay(0.25f));  // 0.5 .. 1.0
  // The insert comes after the shift and is not moved by it: 0.25 plus the child's delay of 0.25
  // starts b at 0.5. The end is still a's, at 1.5.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Run(1, 0.5f);
  EXPECT_EQ(Ax(), 0);
  EXPECT_EQ(Bx(), 0);
  Run(1, 0.25f);  // 0.75
  EXPECT_NEAR(Ax(), 2.5f, 1e-3f);
  EXPECT_NEAR(Bx(), 5, 1e-3f);
  Run(1, 1.f);
  EXPECT_EQ(Ax(), 10);
  EXPECT_EQ(Bx(), 10);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheCapturedStartAndRefireCallbacks) {
  a->Transform().SetAnchoredPosition({20, 0});
  int calls = 0, steps = 0;
  Tweens::Sequence()
      .AppendCallback([&] { ++calls; })
      .Append(LinearX(a.get(), 100, 1))
      .Append(LinearX(a.get(), 60, 1))
      .SetLoops(2)
      .OnStepComplete([&] { ++steps; });
  Run(1, 1.5f);
  EXPECT_NEAR(Ax(), 80, 1e-3f);
  Run(1, 1.f);  // 2.5: half-way through the first tween of loop two
  // Loop two starts again from the captured 20: 20 + 0.5 * 80 = 60. Reading the start afresh from
  // where loop one ended, 60, would give 80.
  EXPECT_NEAR(Ax(), 60, 1e-3f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(steps, 1);
  Run(1, 2.f);
  EXPECT_EQ(Ax(), 60);
  EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  int calls = 0;
  Tweens::Sequence()
      .Append(LinearX(a.get(), 100, 1))
      .AppendCallback([&] { ++calls; })
      .Append(LinearX(b.get(), 100, 1))
      .SetLoops(3, LoopType::Yoyo);
  // The timeline is 2 s long, so 2.5 s is 0.5 s into the backward pass, at timeline position 1.5.
  Run(1, 2.5f);  // loop two, 0.5 s back from the end: b half-way back
  EXPECT_EQ(Ax(), 100);
  EXPECT_NEAR(Bx(), 50, 1e-3f);
  Run(1, 1.f);   // 3.5: b at its start, a half-way back
  EXPECT_EQ(Bx(), 0);
  EXPECT_NEAR(Ax(), 50, 1e-3f);
  Run(1, 1.f);   // 4.5: loop three forward again
  EXPECT_NEAR(Ax(), 50, 1e-3f);
  EXPECT_EQ(calls, 1);  // callbacks fire on forward passes only
  Run(1, 5.f);
  EXPECT_EQ(Ax(), 100);
  EXPECT_EQ(Bx(), 100);
  EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, EaseAppliesToTheWholeTimelineAndSequencesNest) {
  Sequence& inner = Tweens::Sequence();
  // Two loops of 1 s make the inner sequence 2 s long, which gives the outer one its 3 s.
  inner.Append(LinearX(b.get(), 10, 1)).SetLoops(2, LoopType::Yoyo);
  Tweens::Sequence().Append(LinearX(a.get(), 100, 1)).Append(inner).SetEase(Ease::InQuad);
  Run(1, 1.5f);  // eased: (1.5 / 3)^2 * 3 = 0.75 s into the timeline
  EXPECT_NEAR(Ax(), 75, 1e-3f);
  Run(1, 0.9f);  // 2.4 s -> 1.92 s: inner 0.92 s in
  EXPECT_NEAR(Bx(), 9.2f, 1e-3f);
  Run(1, 1.f);
  EXPECT_EQ(Bx(), 0);  // the inner yoyo ends where it began
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(SequenceTest, KillEndsTheChildrenAndKillWithCompleteRunsEverythingToTheEnd) {
  std::vector<std::string> log;
  Sequence& s = Tweens::Sequence();
  s.Append(LinearX(a.get(), 100, 1).OnKill([&] { log.push_back("child kill"); }))
      .AppendCallback([&] { log.push_back("callback"); })
      .OnKill([&] { log.push_back("kill"); });
  TweenHandle h = s.Handle();
  Run(1, 0.5f);
  h.Kill();
  EXPECT_NEAR(Ax(), 50, 1e-3f);
  // The child's kill callback comes before the sequence's own, and the timeline callback that was
  // still ahead is not run.
  EXPECT_EQ(log, (std::vector<std::string>{"child kill", "kill"}));
  Run(2, 1.f);
  EXPECT_NEAR(Ax(), 50, 1e-3f);

  log.clear();
  Tweens::Sequence()
      .Append(LinearX(b.get(), 100, 1))
      .AppendCallback([&] { log.push_back("callback"); })
      .OnComplete([&] { log.push_back("complete"); })
      .SetTarget(b.get());
  Run(1, 0.25f);
  // The count is 1 although the child animates b too: a sequence and its child count as one.
  // Completing also runs the pending callback, before OnComplete.
  EXPECT_EQ(Tweens::Kill(b.get(), true), 1);  // found through the sequence's own target
  EXPECT_EQ(Bx(), 100);
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsDroppedWhileTheRestPlaysOn) {
  int completes = 0;
  Tweens::Sequence()
      .Append(LinearX(a.get(), 100, 1))
      .Join(LinearX(b.get(), 100, 1))
      .Append(LinearX(b.get(), 0, 1))
      .OnComplete([&] { ++completes; });
  Run(1, 0.5f);
  a.reset();
  // 0.5 s + 4 * 0.5 s = 2.5 s, enough for b's two tweens of 1 s to finish.
  Run(4, 0.5f);
  EXPECT_EQ(Bx(), 0);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, MisuseIsRefusedWithAWarning) {
  Log::Capture cap;
  Sequence& s = Tweens::Sequence();
  Tween& t = LinearX(a.get(), 1, 1);
  // The second Append of the same tween must be refused, which is why the item count further down
  // is 1.
  s.Append(t).Append(t);
  EXPECT_TRUE(cap.Contains("already belongs to a sequence"));
  Sequence& other = Tweens::Sequence();
  s.Append(s);
  EXPECT_TRUE(cap.Contains("cannot contain itself"));
  other.Append(s);
  s.AppendCallback([] {});
  EXPECT_TRUE(cap.Contains("the sequence belongs to another sequence"));
  Run(1, 0.1f);
  // At this point s is both nested and running; the message expected is the one for a started
  // sequence.
  s.AppendInterval(1);
  EXPECT_TRUE(cap.Contains("AppendInterval ignored: the sequence has already started"));
  EXPECT_EQ(s.ItemCount(), 1u);
  // An endless child has no finite length, so nothing could be placed after it.
  Tweens::Sequence().Append(LinearX(b.get(), 1, 1).SetLoops(-1));
  EXPECT_TRUE(cap.Contains("endless loops"));
}

}  // namespace
