/*
 * Drives buttons, toggles and sliders with simulated pointer input and checks their state, looks
 * and signals. Each fixture builds its widgets at fixed canvas positions and connects a handler
 * that counts or records notifications. The tests then press, move and release at coordinates
 * inside or outside those rects, so moving a widget in SetUp means changing the taps as well.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      Object* panel = Box(s.Root(), "panel", {0, 0}, {1080, 1920});
      group = panel->AddComponent<CanvasGroup>();
      Object* b = Panel(panel, "play", {100, 100}, {300, 120}, Color::Hex(0x33AA55));
      Box(b, "label", {0, 0}, {300, 120});
      button = b->AddComponent<Button>();
      // The handler counts into the fixture, which lets a test tell a click from a mere change of
      // pressed state.
      button->onClick.Connect([this] { ++clicks; });
    });
  }
  Button* button;
  CanvasGroup* group;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickFiresAndPressLooksPressedUntilRelease) {
  auto* img = button->Owner()->GetComponent<Image>();
  // The point lies inside the button, which covers x 100 to 400 and y 100 to 220, and also inside
  // its label, so the press must reach the parent.
  EventSystem::PointerDown({200, 150});
  EXPECT_TRUE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->Owner()->Transform().LocalScale().x, 0.94f);
  EXPECT_LT(img->StateTint().r, 255);
  EXPECT_EQ(img->GetColor(), Color::Hex(0x33AA55));  // the colour itself is left alone
  EventSystem::PointerUp({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->Owner()->Transform().LocalScale().x, 1.f);
  EXPECT_EQ(img->StateTint(), Color::White());
}

TEST_F(ButtonTest, NotInteractableByItselfOrByItsGroupDoesNothing) {
  button->interactable = false;
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(button->Owner()->Transform().LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(button->DisplayAlpha(), button->disabledAlpha);
  button->interactable = true;
  // The button's own flag is true again, so the group alone is what blocks it now.
  group->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasedOffTheButtonRestoresWithoutClick) {
  EventSystem::PointerDown({200, 150});
  // Still inside the panel but far outside the button, so the press ends without counting as a
  // click.
  EventSystem::PointerUp({900, 1500});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->Owner()->Transform().LocalScale().x, 1.f);
}

TEST_F(ButtonTest, InstantiatedCopyHasItsOwnTargetAndNoSubscribers) {
  Object* copy = Object::Instantiate(*button->Owner(), button->Owner()->Parent());
  // Moved to y 600 to 720, clear of the original, so the tap at y 650 can reach the copy alone.
  copy->Transform().SetAnchoredPosition({100, 600});
  auto* b2 = copy->GetComponent<Button>();
  // The reference must follow the copy; if it still named the original's Image, pressing the copy
  // would tint the wrong button.
  EXPECT_EQ(b2->targetGraphic.Get(), copy->GetComponent<Image>());
  int copyClicks = 0;
  b2->onClick.Connect([&] { ++copyClicks; });
  Tap({200, 650});
  EXPECT_EQ(copyClicks, 1);
  // The original's handler was not carried over, otherwise the tap on the copy would have raised
  // this count too.
  EXPECT_EQ(clicks, 0);
}

class ToggleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      Object* g = Box(s.Root(), "group", {0, 0}, {1080, 400});
      group = g->AddComponent<ToggleGroup>();
      for (int i = 0; i < 3; ++i) {
        // The toggles cover x 0 to 200, 300 to 500 and 600 to 800. They are children of the group
        // object but join the group only when a test calls SetGroup.
        Object* t = Panel(g, Numbered("t", i), {i * 300.f, 0}, {200, 200});
        Object* check = Panel(t, "check", {50, 50}, {100, 100});
        auto* tg = t->AddComponent<Toggle>();
        tg->graphic = check->GetComponent<Image>();
        toggles[i] = tg;
      }
      Object* single = Panel(s.Root(), "sound", {0, 600}, {200, 200});
      sound = single->AddComponent<Toggle>();
      // Starts switched on without a notification, so the first tap reports false and values holds
      // nothing from the setup.
      sound->SetIsOn(true, false);
      sound->onValueChanged.Connect([this](bool on) { values.push_back(on); });
    });
  }
  Toggle* toggles[3];
  Toggle* sound;
  ToggleGroup* group;
  std::vector<bool> values;
};

TEST_F(ToggleTest, ClickFlipsAndReports) {
  Tap({100, 700});
  Tap({100, 700});
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  EXPECT_TRUE(sound->IsOn());
  sound->SetIsOn(false, false);  // silent set
  EXPECT_EQ(values.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsOneOnAndShowsItsCheckmark) {
  for (Toggle* t : toggles) t->SetGroup(group);
  Tap({100, 100});
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[0]->graphic->Enabled());
  // x 700 falls on the third toggle; switching it on has to switch the first one off and hide its
  // checkmark.
  Tap({700, 100});
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[0]->graphic->Enabled());
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_EQ(group->ActiveToggle(), toggles[2]);
  Tap({700, 100});  // the one that is on cannot be switched off
  EXPECT_TRUE(toggles[2]->IsOn());
  group->allowSwitchOff = true;
  Tap({700, 100});
  EXPECT_FALSE(group->AnyTogglesOn());
}

class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      Object* root = Panel(s.Root(), "slider", {100, 100}, {800, 60});
      Object* fillArea = Box(root, "fillArea", {0, 0}, {800, 60});
      Object* fill = Box(fillArea, "fill", {0, 0}, {0, 60});
      // Both anchors sit at the left edge and the size delta is zero, so the fill's width comes
      // from the anchors the slider moves, not from a fixed size.
      fill->Transform().SetAnchors({0, 0}, {0, 1});
      fill->Transform().SetSizeDelta({0, 0});
      Object* handleArea = Box(root, "handleArea", {0, 0}, {800, 60});
      Object* handle = Panel(handleArea, "handle", {0, 0}, {40, 60});
      slider = root->AddComponent<Slider>();
      slider->fillRect = fill;
      slider->handleRect = handle;
      slider->minValue = 0;
      slider->maxValue = 10;
      slider->onValueChanged.Connect([this](float v) { values.push_back(v); });
    });
  }
  Slider* slider;
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragFollowThePointerWithinTheRange) {
  // The slider spans x 100 to 900, so (300 - 100) / 800 = 0.25, which is 2.5 on the 0 to 10 range.
  EventSystem::PointerDown({300, 130});  // a quarter of the way
  EXPECT_NEAR(slider->GetValue(), 2.5f, 1e-4);
  EventSystem::PointerMove({302, 130});  // follows at once, no drag threshold
  EXPECT_NEAR(slider->GetValue(), 2.525f, 1e-4);
  EventSystem::PointerMove({700, 400});  // off the slider vertically still counts
  EXPECT_NEAR(slider->GetValue(), 7.5f, 1e-4);
  // 1900 / 800 is beyond the end and is clamped to 1, giving the maximum of 10.
  EventSystem::PointerMove({2000, 130});
  EventSystem::PointerUp({2000, 130});
  EXPECT_FLOAT_EQ(slider->GetValue(), 10);
  // One report for the press and one for each of the three moves; the release at the same place
  // changes nothing and adds none.
  EXPECT_EQ(values.size(), 4u);
  Frame();
  Object* fill = slider->fillRect;
  EXPECT_NEAR(fill->Transform().Size().x, 800, 1e-3);
  EXPECT_FLOAT_EQ(slider->handleRect->Transform().AnchorMin().x, 1.f);
}

TEST_F(SliderTest, WholeNumbersRoundAndSetValueClamps) {
  slider->wholeNumbers = true;
  // 0.33 of the range is 3.3, which rounds to 3.
  EventSystem::PointerDown({100 + 800 * 0.33f, 130});
  EventSystem::PointerUp({100 + 800 * 0.33f, 130});
  EXPECT_FLOAT_EQ(slider->GetValue(), 3);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->GetValue(), 10);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
  slider->SetNormalizedValue(0.5f, false);
  EXPECT_FLOAT_EQ(slider->GetValue(), 5);
  // Read without a Frame() in between, so the new value must already have reached the fill's
  // anchors: half of 800.
  EXPECT_NEAR(slider->fillRect->Transform().Size().x, 400, 1e-3);
}

}  // namespace
}  // namespace engine::uitest
