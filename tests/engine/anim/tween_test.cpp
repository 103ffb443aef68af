/*
 * Follows single tweens through their whole life: creation, delay, start, loops, completion or
 * kill, and reuse of the pooled object. Tests create tweens through the static manager, advance it
 * by hand with Run or Tick, and compare the target's value and the callback log with figures
 * worked out from linear eases. Settings are chained right after creation, because they are
 * refused once a tween has started. A handle, unlike a raw reference, can still be asked about its
 * tween after that tween has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;
using anim_test::FakeGraphic;

namespace {

class TweenBasics : public anim_test::TweenTest {};

// Counts every callback of a tween in the order they fire.
struct Calls {
  std::vector<std::string> log;
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& s : log) n += s == what;
    return n;
  }
  // The callbacks hold this, so a Calls object must stay in place and outlive the tweens it
  // watches; the tests here end those tweens before returning. One object may watch several
  // tweens, whose entries then share a log. OnUpdate is left free for the test to set.
  Tween& Watch(Tween& t) {
    return t.OnStart([this] { log.push_back("start"); })
        .OnStepComplete([this] { log.push_back("step"); })
        .OnComplete([this] { log.push_back("complete"); })
        .OnKill([this] { log.push_back("kill"); });
  }
};

TEST_F(TweenBasics, MoveLandsExactlyOnItsEndAndCompletesOnce) {
  auto o = Object::Create("x");
  o->Transform().SetAnchoredPosition({3.3f, 0.7f});
  const Vec2 end{100.37f, -7.71f};
  Calls calls;
  TweenHandle h = calls.Watch(Tweens::Move(o.get(), end, 1.f)).Handle();
  EXPECT_EQ(Tweens::Count(), 1);

  float lastX = o->Transform().AnchoredPosition().x;
  // 59 of 60 frames must each move x forward and stay short of the end, which also requires the
  // default ease to rise strictly without overshooting.
  for (int i = 0; i < 59; ++i) {
    Tweens::Tick(1 / 60.f, 1 / 60.f);
    float x = o->Transform().AnchoredPosition().x;
    EXPECT_GT(x, lastX);
    EXPECT_LT(x, end.x);
    lastX = x;
  }
  Run(1, 1 / 60.f);  // the 60th frame ends it, whatever the rounding of the frame times
  // Exact equality on purpose: computing start + (end - start) * 1 in floats can miss 100.37 by a
  // rounding step, so the last frame has to give the end value itself.
  EXPECT_EQ(o->Transform().AnchoredPosition(), end);
  // Extra frames after the end would expose a callback that fires twice.
  Run(5, 0.1f);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenBasics, DelayWaitsThenReadsTheStartValueAndKeepsTheLeftoverTime) {
  auto o = Object::Create("x");
  Calls calls;
  calls.Watch(Tweens::MoveX(o.get(), 100, 1.f).SetEase(Ease::Linear).SetDelay(0.5f));
  Run(2, 0.2f);
  EXPECT_EQ(o->Transform().AnchoredPosition().x, 0);
  EXPECT_TRUE(calls.log.empty());
  o->Transform().SetAnchoredPosition({50, 0});  // moved during the delay: the tween starts here
  Run(1, 0.2f);                                 // 0.1 s past the delay
  EXPECT_EQ(calls.log, std::vector<std::string>{"start"});
  // Start 50, distance 50, 0.1 s played of 1 s: 50 + 5 = 55. A start read at creation would have
  // given 10.
  EXPECT_NEAR(o->Transform().AnchoredPosition().x, 55, 1e-3f);
  Run(5, 0.2f);
  EXPECT_EQ(o->Transform().AnchoredPosition().x, 100);
}

TEST_F(TweenBasics, LoopTypesAtLoopBoundaries) {
  // Values seen by OnStepComplete are each loop's end; just past a boundary the next loop shows.
  struct Case {
    LoopType type;
    // Values expected at 0.5, 1 and 1.25 s. At exactly 1 s Restart already shows the next loop's
    // start, 0, while the other two show 10. At 1.25 s they give 0 + 2.5, 10 - 2.5 and 10 + 2.5.
    float at05, at10, at125;
    std::vector<float> loopEnds;
    float atEnd;
  } cases[] = {
      {LoopType::Restart, 5, 0, 2.5f, {10, 10, 10}, 10},
      {LoopType::Yoyo, 5, 10, 7.5f, {10, 0, 10}, 10},
      {LoopType::Incremental, 5, 10, 12.5f, {10, 20, 30}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Tweens::Clear();
    float v = 0;
    std::vector<float> ends;
    int completes = 0;
    // The end of a loop must be written before OnStepComplete runs: with Restart the callback sees
    // 10 at 1 s although the same tick leaves v at 0.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(3, c.type)
        .OnStepComplete([&] { ends.push_back(v); })
        .OnComplete([&] { ++completes; });
    Run(1, 0.5f);
    EXPECT_NEAR(v, c.at05, 1e-4f);
    Run(1, 0.5f);
    EXPECT_NEAR(v, c.at10, 1e-4f);
    Run(1, 0.25f);
    EXPECT_NEAR(v, c.at125, 1e-4f);
    // The step goes from 1.25 s past the end at 3 s, so one tick has to report the ends of loops
    // two and three separately.
    Run(1, 5.f);  // one big step crosses the remaining loops and ends exactly
    EXPECT_EQ(v, c.atEnd);
    EXPECT_EQ(ends, c.loopEnds);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenBasics, EndlessLoopsRunUntilKilledAndCompleteStopsAtTheLoopEnd) {
  auto o = Object::Create("x");
  Calls calls;
  Tween& t = calls.Watch(Tweens::ScaleX(o.get(), 2, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo));
  TweenHandle h = t.Handle();
  // 201 * 0.25 s = 50.25 s, which at 0.5 s a loop is 100 finished loops and half of a forward one:
  // 1 + 0.5 * 1 = 1.5.
  Run(201, 0.25f);  // 100.5 loops
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(calls.Count("step"), 100);
  EXPECT_NEAR(o->Transform().LocalScale().x, 1.5f, 1e-4f);  // half-way into loop 101 (forward)
  // With no last loop to jump to, Complete goes to the end of the current loop. That loop runs
  // forward, so the scale ends at 2.
  h.Complete();
  EXPECT_EQ(o->Transform().LocalScale().x, 2);
  EXPECT_EQ(calls.Count("complete"), 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenBasics, UnscaledTweensAdvanceWhileGameTimeStands) {
  auto a = Object::Create("a"), b = Object::Create("b");
  Tweens::MoveX(a.get(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Tweens::MoveX(b.get(), 10, 1).SetEase(Ease::Linear);
  Time::SetScale(0);
  Time::BeginFrame(0.5f);
  // Update takes its frame times from Time, whereas Run passes the same value for both clocks and
  // could not tell these two tweens apart. The fixture sets the scale back to 1 for the next test.
  Tweens::Update();
  EXPECT_NEAR(a->Transform().AnchoredPosition().x, 5, 1e-4f);
  EXPECT_EQ(b->Transform().AnchoredPosition().x, 0);
}

TEST_F(TweenBasics, ATweenWhoseTargetDiedEndsSilentlyWithoutTouchingIt) {
  FakeGraphic g;
  g.alpha = 0;
  Calls calls;
  TweenHandle h = calls.Watch(Tweens::Fade(&g, 1.f, 1.f)).OnUpdate([&] { calls.log.push_back("update"); }).Handle();
  Run(1, 0.25f);
  const int writes = g.writes;
  // Drops the start and update entries, so whatever appears from here on was fired after the
  // target died.
  calls.log.clear();
  // The token dies but the graphic's memory stays valid, so a stray write would show up in the
  // counter instead of being undefined behaviour.
  g.life.Kill();
  Run(3, 0.25f);
  EXPECT_EQ(g.writes, writes);
  // Silence includes OnKill: a dead target ends the tween with no callback at all.
  EXPECT_TRUE(calls.log.empty());
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(Tweens::Count(), 0);

  // A real object destroyed mid-flight (and one destroyed during its tween's delay).
  auto o = Object::Create("x");
  auto d = Object::Create("d");
  Tweens::Move(o.get(), {10, 10}, 1.f);
  Tweens::Move(d.get(), {10, 10}, 1.f).SetDelay(0.5f);
  Run(1, 0.25f);
  o.reset();
  d.reset();
  // Runs to 1.25 s, past d's delay of 0.5 s, so the moment at which the delayed tween would have
  // read its start value is covered too.
  Run(4, 0.25f);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenBasics, KillByTargetWithAndWithoutCompleting) {
  auto a = Object::Create("a"), b = Object::Create("b");
  FakeGraphic g;
  Calls ca, cb;
  ca.Watch(Tweens::MoveX(a.get(), 100, 1).SetEase(Ease::Linear));
  ca.Watch(Tweens::ScaleY(a.get(), 3, 1).SetDelay(2));  // not started yet
  cb.Watch(Tweens::MoveX(b.get(), 100, 1).SetEase(Ease::Linear));
  Tweens::Fade(&g, 0.f, 1.f);
  Run(1, 0.5f);

  EXPECT_TRUE(Tweens::IsTweening(a.get()));
  // The delayed tween counts as well, although it has not started; its scale stays 1 and its kill
  // callback still fires.
  EXPECT_EQ(Tweens::Kill(a.get()), 2);
  EXPECT_FALSE(Tweens::IsTweening(a.get()));
  EXPECT_EQ(a->Transform().AnchoredPosition().x, 50);  // left where it was
  EXPECT_EQ(a->Transform().LocalScale().y, 1);
  EXPECT_EQ(ca.Count("complete"), 0);
  EXPECT_EQ(ca.Count("kill"), 2);

  EXPECT_EQ(Tweens::Kill(b.get(), true), 1);
  EXPECT_EQ(b->Transform().AnchoredPosition().x, 100);
  // Killing with completion goes through the normal ending, so step and complete come before kill.
  EXPECT_EQ(cb.log, (std::vector<std::string>{"start", "step", "complete", "kill"}));

  EXPECT_EQ(Tweens::Kill(&g, true), 1);  // a component-like target is its own key
  EXPECT_EQ(g.alpha, 0);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenBasics, KillByIdEndsTheWholeGroup) {
  auto a = Object::Create("a");
  Tweens::MoveX(a.get(), 1, 1).SetId("coins");
  Tweens::MoveY(a.get(), 1, 1).SetId("coins");
  Tweens::Scale(a.get(), 2.f, 1).SetId("other");
  EXPECT_EQ(Tweens::KillById("coins"), 2);
  EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenBasics, HandlesStaySafeAfterTheirTweenEndedAndItsSlotIsReused) {
  auto o = Object::Create("x");
  Tween& first = Tweens::MoveX(o.get(), 10, 0.1f);
  TweenHandle old = first.Handle();
  // The first frame ends the tween; the second gives the manager a tick in which to recycle it.
  Run(2, 0.1f);
  EXPECT_FALSE(old.IsActive());
  Tween& second = Tweens::MoveX(o.get(), 20, 1.f);
  // An ASSERT, because the checks on the stale handle prove nothing unless the object really was
  // reused. From here first and second name the same tween.
  ASSERT_EQ(&second, &first);  // the pool handed the same object out again
  old.Kill();
  old.Pause();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(second.Handle().Get(), &second);
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenBasics, FromSwapsTheEndsOrStartsFromAGivenValueAndRelativeAddsToTheStart) {
  auto o = Object::Create("x");
  // From without a value makes the given 0 the start and the current scale, 1, the end.
  Tweens::Scale(o.get(), 0.f, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(o->Transform().LocalScale(), Vec2(0, 0));  // applied at once: no full-size frame
  Run(1, 0.5f);
  EXPECT_NEAR(o->Transform().LocalScale().x, 0.5f, 1e-5f);
  Run(1, 0.5f);
  EXPECT_EQ(o->Transform().LocalScale(), Vec2(1, 1));

  Tweens::Move(o.get(), {100, 0}, 1).SetEase(Ease::Linear).From(Vec2{-50, 0});
  EXPECT_EQ(o->Transform().AnchoredPosition().x, -50);
  Run(1, 0.5f);
  // From with a value keeps the end: -50 + 0.5 * 150 = 25.
  EXPECT_NEAR(o->Transform().AnchoredPosition().x, 25, 1e-4f);
  Run(1, 0.5f);

  o->Transform().SetAnchoredPosition({10, 0});
  Tweens::MoveX(o.get(), 30, 1).SetRelative().SetDelay(0.5f);
  o->Transform().SetAnchoredPosition({20, 0});  // the offset applies to the value at the start
  Run(4, 0.5f);
  // 20 + 30: an offset taken from the position at creation would have ended at 40.
  EXPECT_EQ(o->Transform().AnchoredPosition().x, 50);
}

TEST_F(TweenBasics, PausedTweensHoldTheirPlaceAndSettingsAfterTheStartAreRefused) {
  auto o = Object::Create("x");
  Tween& t = Tweens::MoveX(o.get(), 10, 1).SetEase(Ease::Linear);
  Run(1, 0.25f);
  t.Pause();
  // A full second passes while paused, more than the 0.75 s that was left, so a tween that ignored
  // the pause would have finished.
  Run(4, 0.25f);
  EXPECT_NEAR(o->Transform().AnchoredPosition().x, 2.5f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  t.Play();
  Run(1, 0.25f);
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-6f);

  Log::Capture cap;
  t.SetDelay(3).SetLoops(4);
  EXPECT_TRUE(cap.Contains("SetDelay ignored: the tween has already started"));
  EXPECT_EQ(t.Loops(), 1);
}

TEST_F(TweenBasics, TweensCreatedOrKilledInsideCallbacksAreSafe) {
  auto o = Object::Create("x");
  float during = -1;
  Tweens::MoveX(o.get(), 10, 0.5f).OnComplete([&] {
    Tweens::MoveY(o.get(), 10, 1).SetEase(Ease::Linear);
    during = o->Transform().AnchoredPosition().y;
  });
  Run(1, 0.5f);  // the new tween waits for the next tick
  EXPECT_EQ(during, 0);
  EXPECT_EQ(o->Transform().AnchoredPosition().y, 0);
  Run(1, 0.5f);
  EXPECT_NEAR(o->Transform().AnchoredPosition().y, 5, 1e-4f);

  int updates = 0;
  Tween* self = nullptr;
  // The lambda reads self, which is assigned only after the whole chain returns. That works
  // because OnUpdate first runs inside a tick.
  self = &Tweens::Rotate(o.get(), 90, 1).OnUpdate([&] {
    ++updates;
    self->Kill();
  });
  // Clears the manager from within its own tick, while tweens are still being advanced.
  Tweens::ScaleX(o.get(), 3, 1).OnUpdate([] { Tweens::Clear(); });
  Run(3, 0.1f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenBasics, ZeroDurationCompleteOnADelayedTweenAndCustomCurves) {
  auto o = Object::Create("x");
  int done = 0;
  Tweens::MoveX(o.get(), 7, 0).OnComplete([&] { ++done; });
  // With a duration of 0 there is no progress to divide out; the first tick, however short, ends
  // the tween.
  Run(1, 0.01f);
  EXPECT_EQ(o->Transform().AnchoredPosition().x, 7);
  EXPECT_EQ(done, 1);

  Tween& late = Tweens::MoveY(o.get(), 9, 1).SetDelay(5);
  // Complete does not wait for the 5 s delay: the tween jumps straight to its end value.
  late.Complete();
  EXPECT_EQ(o->Transform().AnchoredPosition().y, 9);
  EXPECT_FALSE(late.IsActive());

  // A curve that overshoots to 2 at the middle and comes back.
  AnimationCurve hump{{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}};
  Tweens::Rotate(o.get(), 10, 1).SetEase(hump);
  Run(1, 0.5f);
  // The curve's 2 is used unclamped: 0 + 2 * 10 = 20, beyond the target angle.
  EXPECT_NEAR(o->Transform().Rotation(), 20, 1e-4f);
  Run(1, 0.5f);
  EXPECT_EQ(o->Transform().Rotation(), 10);
}

TEST_F(TweenBasics, ColoursFadesAndGenericValues) {
  FakeGraphic g;
  g.color = Color{0, 100, 200, 255};
  Tweens::ColorTo(&g, Color{200, 100, 0, 55}, 1).SetEase(Ease::Linear);
  // Runs beside ColorTo on the same graphic without a clash, since the fake keeps alpha apart from
  // the colour's own fourth channel.
  Tweens::Fade(&g, 0.25f, 1).SetEase(Ease::Linear);
  Vec2 p{0, 0};
  Tweens::To([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{4, 8}, 1).SetEase(Ease::Linear);
  Run(1, 0.5f);
  // Channels are blended one by one: the fourth goes from 255 to 55 and is at 155 half-way.
  EXPECT_EQ(g.color, (Color{100, 100, 100, 155}));
  EXPECT_NEAR(g.alpha, 0.625f, 1e-5f);
  EXPECT_EQ(p, Vec2(2, 4));
  Run(1, 0.5f);
  EXPECT_EQ(g.color, (Color{200, 100, 0, 55}));
  EXPECT_EQ(g.alpha, 0.25f);
}

TEST_F(TweenBasics, BadInputLogsAndGivesAHarmlessEndedTween) {
  Log::Capture cap;
  // The chained calls show that a refused tween is still returned as a usable reference; its
  // OnComplete must never run.
  Tween& t = Tweens::Move(nullptr, {1, 1}, 1).SetDelay(1).OnComplete([] { FAIL(); });
  EXPECT_TRUE(cap.Contains("Move: the target object is null"));
  EXPECT_FALSE(t.IsActive());
  FakeGraphic* none = nullptr;
  EXPECT_FALSE(Tweens::Fade(none, 0.f, 1).IsActive());
  // An empty getter leaves no way to read a start value, so the tween is refused at creation.
  EXPECT_FALSE(Tweens::To(std::function<float()>{}, [](float) {}, 1.f, 1).IsActive());
  Run(2, 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
