// The property animator: timing, easing styles, loops, delays, targets and groups.
#include <string>

#include "FrameworkFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAnimation.h"

namespace framework_test {
namespace {

using Vesk::UIAnimation;

// Runs property animators on a single scene element and reads the animated value back from its
// transform, image, text or opacity group. A factory call configures an animator and Play() starts
// it, so tests set style, loop, delay or callback in between. Values normally move on a frame
// update, not inside Play(). Where a check needs an exact fraction of the duration, the runtime is
// ticked directly by that amount; elsewhere whole frames are run past the end.
class UIAnimationTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Load([this](engine::Scene& s) {
      element = s.CreateObject("Element");
      // Placed without an offset, so X() reads 0 until an animation or a test moves it.
      element->Transform().Place({0.5f, 0.5f}, {200, 100});
      image = element->AddComponent<engine::Image>();
    });
    Frame();
  }
  float X() const { return element->Transform().AnchoredPosition().x; }

  engine::Object* element = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(UIAnimationTest, ZeroDurationJumpsToTheEndOnTheFirstUpdate) {
  UIAnimation* a = UIAnimation::PositionX(element, 10, 50, 0);
  int finished = 0;
  engine::Object* finishedWith = nullptr;
  a->OnAnimationFinished = [&](engine::Object* o) {
    ++finished;
    finishedWith = o;
  };
  a->Play();
  // Still 0, not the start value 10: Play() by itself leaves the property untouched.
  EXPECT_FLOAT_EQ(X(), 0.f);  // nothing before the first update
  Frame();
  EXPECT_FLOAT_EQ(X(), 50.f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishedWith, element);
  EXPECT_FALSE(a->IsPlaying());
  // Further frames must not fire the callback again.
  Frame(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationTest, StylesShapeTheProgress) {
  struct Case {
    UIAnimation::Style style;
    float atHalf;
  };
  // Both easings are cubic. Half-way, EaseIn gives 0.5 cubed = 0.125, so 12.5 of 100, and EaseOut
  // gives 1 - 0.125 = 0.875, so 87.5.
  for (const Case& c : {Case{UIAnimation::Style::Linear, 50}, Case{UIAnimation::Style::EaseIn, 12.5f},
                        Case{UIAnimation::Style::EaseOut, 87.5f}, Case{UIAnimation::Style::Custom, 80}}) {
    SCOPED_TRACE(int(c.style));
    UIAnimation* a = UIAnimation::PositionX(element, 0, 100, 1.f);
    a->style = c.style;
    // Set for each case, but only Custom reads it. Its last key is 0.8 at half time, so that case
    // holds 80 to the end and never reaches 100.
    a->animationCurve = engine::AnimationCurve::Linear(0, 0, 0.5f, 0.8f);  // 0.8 from half-way on
    a->Play();
    engine::Runtime::Tick(0.5f);
    EXPECT_NEAR(X(), c.atHalf, 1e-3);
    engine::Runtime::Tick(0.5f);
    EXPECT_NEAR(X(), c.style == UIAnimation::Style::Custom ? 80.f : 100.f, 1e-3);
  }
}

TEST_F(UIAnimationTest, LoopsRepeatOrReverse) {
  UIAnimation* a = UIAnimation::PositionX(element, 0, 100, 0.5f);
  a->loopType = UIAnimation::LoopType::Reverse;
  int finished = 0;
  a->OnAnimationFinished = [&](engine::Object*) { ++finished; };
  a->Play();
  engine::Runtime::Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 100.f);
  EXPECT_FLOAT_EQ(a->fromValue, 100.f);  // swapped for the way back
  EXPECT_FLOAT_EQ(a->toValue, 0.f);
  // Half of the 0.5 s return trip, now running from 100 to 0, hence 50.
  engine::Runtime::Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 50.f);
  engine::Runtime::Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 0.f);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(finished, 0);  // loops never finish

  // The same property gives back the same animator, so this call also has to restore from and to
  // after the reversing run swapped them.
  a = UIAnimation::PositionX(element, 0, 100, 0.5f);
  a->loopType = UIAnimation::LoopType::Repeat;
  a->Play();
  engine::Runtime::Tick(0.5f);
  // Half of the second pass: 0 + 100 * 0.25 / 0.5 = 50. The range is not swapped, unlike with
  // Reverse.
  engine::Runtime::Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 50.f);  // from the start again
  EXPECT_FLOAT_EQ(a->fromValue, 0.f);
}

TEST_F(UIAnimationTest, DelayCurrentStartAndFirstFrame) {
  element->Transform().SetAnchoredPosition({30, 0});
  UIAnimation* a = UIAnimation::PositionX(element, 90, 0.5f);  // from where it is
  a->startDelay = 0.3f;
  a->Play();
  EXPECT_FLOAT_EQ(a->fromValue, 30.f);
  EXPECT_FALSE(a->IsPlaying());
  // 0.25 s is inside the 0.3 s delay, so nothing moves. The next run reaches 0.35 s and the
  // animation is under way; the last reaches 0.95 s, past its end at 0.8 s.
  Run(0.25f);
  EXPECT_FLOAT_EQ(X(), 30.f);
  Run(0.1f);
  EXPECT_TRUE(a->IsPlaying());
  Run(0.6f);
  EXPECT_FLOAT_EQ(X(), 90.f);

  UIAnimation* b = UIAnimation::PositionX(element, 5, 15, 1);
  EXPECT_EQ(b, a);  // one animator per property
  b->startOnFirstFrame = true;
  b->startDelay = 1;
  b->Play();
  EXPECT_FLOAT_EQ(X(), 5.f);  // applied at once, before the delay
  b->Stop();
  // Twice the delay, so a start that was still pending would show as movement away from 5.
  Run(2);
  EXPECT_FLOAT_EQ(X(), 5.f);  // a stopped animator cancels its delayed start
}

TEST_F(UIAnimationTest, TargetsOfEachType) {
  UIAnimation* alpha = UIAnimation::Alpha(element, 1, 0, 0.2f);
  // Creating the animator must leave the element as it was; the group appears only on Play().
  EXPECT_EQ(element->GetComponent<engine::CanvasGroup>(), nullptr);
  alpha->Play();  // adds the opacity group
  ASSERT_NE(element->GetComponent<engine::CanvasGroup>(), nullptr);
  UIAnimation::Color(image, engine::Color{0, 0, 0, 255}, engine::Color{200, 100, 0, 255}, 0.2f)->Play();
  UIAnimation::ScaleY(element, 2, 0.2f)->Play();
  UIAnimation::RotationZ(element, 0, 90, 0.2f)->Play();
  UIAnimation::Width(element, 300, 0.2f)->Play();
  UIAnimation::Height(element, 50, 0.2f)->Play();
  UIAnimation::PositionY(element, -40, 0.2f)->Play();
  // Longer than the 0.2 s all of them share, so each property must sit on its end value. They run
  // side by side on one element because each has its own type.
  Run(0.3f);
  EXPECT_FLOAT_EQ(element->GetComponent<engine::CanvasGroup>()->GetAlpha(), 0.f);
  EXPECT_EQ(image->GetColor(), (engine::Color{200, 100, 0, 255}));
  EXPECT_FLOAT_EQ(element->Transform().LocalScale().y, 2.f);
  EXPECT_FLOAT_EQ(element->Transform().Rotation(), 90.f);
  EXPECT_FLOAT_EQ(element->Transform().Size().x, 300.f);
  EXPECT_FLOAT_EQ(element->Transform().Size().y, 50.f);
  EXPECT_FLOAT_EQ(element->Transform().AnchoredPosition().y, -40.f);
}

TEST_F(UIAnimationTest, DestroyOnFinishRemovesTheAnimatorBeforeTheCallback) {
  UIAnimation* a = UIAnimation::ScaleX(element, 0, 0.1f);
  a->destroyOnFinish = true;
  bool destroyedFirst = false;
  // Reads the flag from inside the callback, so the animator must be marked destroyed by then
  // while its memory is still readable.
  a->OnAnimationFinished = [&](engine::Object*) { destroyedFirst = a->isDestroyed; };
  a->Play();
  Run(0.2f);
  EXPECT_TRUE(destroyedFirst);
  EXPECT_EQ(UIAnimation::GetAnimation(element, UIAnimation::Type::ScaleX), nullptr);
}

TEST_F(UIAnimationTest, GroupsById) {
  engine::Object* child = element->CreateChild("Child");
  UIAnimation* a = UIAnimation::PositionX(element, 0, 10, 0.1f);
  UIAnimation* b = UIAnimation::PositionX(child, 0, 20, 0.1f);
  UIAnimation* other = UIAnimation::ScaleX(element, 1, 3, 0.1f);
  a->id = b->id = "intro";
  // The search starts at the element and includes its children, so it finds a and b; other has no
  // such id and is left out.
  EXPECT_EQ(UIAnimation::GetAnimationsById(element, "intro").size(), 2u);
  UIAnimation::PlayAllById(element, "intro");
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  EXPECT_FALSE(other->IsPlaying());
  UIAnimation::StopAllById(element, "intro");
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(UIAnimation::GetAnimation(element, UIAnimation::Type::ScaleX), other);

  // Unlike the calls by id, this one stays on the element itself: the child's animator survives.
  UIAnimation::DestroyAllAnimations(element);
  Frame();
  EXPECT_EQ(UIAnimation::GetAnimation(element, UIAnimation::Type::PositionX), nullptr);
  EXPECT_EQ(UIAnimation::GetAnimation(element, UIAnimation::Type::ScaleX), nullptr);
  EXPECT_NE(UIAnimation::GetAnimation(child, UIAnimation::Type::PositionX), nullptr);
}

TEST_F(UIAnimationTest, SwapTextFadesOutSwapsAndFadesIn) {
  auto* text = element->CreateChild("Label")->AddComponent<engine::Text>();
  text->SetText("alt");
  text->SetColor({10, 20, 30, 255});
  UIAnimation::SwapText(text, "neu", 0.4f)->Play();
  // The 0.4 s split into two halves. At 0.1 s the old text is fading out, at 0.25 s the swap at
  // 0.2 s has happened, and at 0.55 s the original colour and full opacity are back.
  Run(0.1f);
  EXPECT_EQ(text->GetText(), "alt");
  EXPECT_LT(text->GetColor().a, 255);
  Run(0.15f);
  EXPECT_EQ(text->GetText(), "neu");
  Run(0.3f);
  EXPECT_EQ(text->GetColor(), (engine::Color{10, 20, 30, 255}));
}

}  // namespace
}  // namespace framework_test
