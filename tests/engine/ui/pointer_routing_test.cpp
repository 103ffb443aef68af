/*
 * Checks which element receives each pointer event, and in what order. Small handler components
 * append "name:event" to one shared log, and the tests feed in taps, swipes or single pointer
 * calls and compare the whole log, so an extra, missing or reordered event fails. The scene has a
 * wheel that handles presses and drags, with a plain child on it, and a list that does the same,
 * with a button on it that takes no drags. The log is global and has to be emptied before each
 * sequence that is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

// Records every pointer event it gets, as "name:event".
std::vector<std::string> gLog;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  ENGINE_COMPONENT(Recorder)
 public:
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
  // A copy of the latest event, kept so that a test can read its fields after the pointer call has
  // returned.
  PointerEventData last;

 private:
  void Note(const char* what, PointerEventData& e) {
    last = e;
    gLog.push_back(Owner()->Name() + ":" + what);
  }
};

// Takes presses and clicks only (a button-like element).
class ClickOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
  ENGINE_COMPONENT(ClickOnly)
 public:
  void OnPointerDown(PointerEventData&) override { gLog.push_back(Owner()->Name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { gLog.push_back(Owner()->Name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { gLog.push_back(Owner()->Name() + ":click"); }
};

// Notes the pointer entering and leaving.
class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler {
  ENGINE_COMPONENT(Hover)
 public:
  void OnPointerEnter(PointerEventData&) override { gLog.push_back(Owner()->Name() + ":enter"); }
  void OnPointerExit(PointerEventData&) override { gLog.push_back(Owner()->Name() + ":exit"); }
};

using Log = std::vector<std::string>;

class RoutingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The log outlives the fixture, so entries of an earlier test would otherwise end up in this
    // one.
    gLog.clear();
    Load([this](Scene& s) {
      wheel = Panel(s.Root(), "wheel", {0, 0}, {600, 600});
      wheelRec = wheel->AddComponent<Recorder>();
      letter = Panel(wheel, "letter", {100, 100}, {100, 100});  // no handler: the wheel gets it
      list = Panel(s.Root(), "list", {0, 1000}, {600, 600});
      list->AddComponent<Recorder>();
      // Covers (100, 1100) to (300, 1200) on the canvas, as its position is relative to the list
      // at y 1000.
      button = Panel(list, "button", {100, 100}, {200, 100});
      button->AddComponent<ClickOnly>();
    });
  }
  Object *wheel, *letter, *list, *button;
  Recorder* wheelRec;
};

TEST_F(RoutingTest, TapOnChildGoesToNearestHandlerAncestorAndClicks) {
  Tap({150, 150});
  EXPECT_EQ(gLog, (Log{"wheel:down", "wheel:up", "wheel:click"}));
  // The event keeps the two apart: the element that took the press, and the one actually under the
  // pointer.
  EXPECT_EQ(wheelRec->last.pointerPress, wheel);
  EXPECT_EQ(wheelRec->last.pointerCurrent, letter);
}

TEST_F(RoutingTest, SmallMovesStayAClickPastThresholdBecomeADrag) {
  Swipe({150, 150}, {{155, 152}});  // under 10 units: no drag
  EXPECT_EQ(gLog, (Log{"wheel:down", "wheel:up", "wheel:click"}));
  gLog.clear();
  // The first move is 5 units from the press and gives no event. The second is 20 away and gives
  // both the begin and a first drag, the third just a drag. The release then sends up before end,
  // and no click.
  Swipe({150, 150}, {{155, 150}, {170, 150}, {300, 150}});
  EXPECT_EQ(gLog, (Log{"wheel:down", "wheel:begin", "wheel:drag", "wheel:drag", "wheel:up", "wheel:end"}));
  EXPECT_FLOAT_EQ(wheelRec->last.pressPosition.x, 150);
  EXPECT_FLOAT_EQ(wheelRec->last.position.x, 300);
}

TEST_F(RoutingTest, ReleaseGoesToPressedElementAndClicksOnlyOnIt) {
  EventSystem::PointerDown({150, 150});
  // The release is far from the wheel, but the pressed element still gets its up event so that it
  // can end its pressed state. Just the click is dropped.
  EventSystem::PointerUp({900, 1800});  // off the wheel, no move events in between
  EXPECT_EQ(gLog, (Log{"wheel:down", "wheel:up"}));
  gLog.clear();
  EventSystem::PointerDown({150, 1150});  // on the button
  EventSystem::PointerUp({550, 1550});    // still inside the list, not on the button
  EXPECT_EQ(gLog, (Log{"button:down", "button:up"}));
}

TEST_F(RoutingTest, DragOfAnAncestorReleasesThePressedButtonWithoutClick) {
  // The button has no drag handlers, so once the pointer has moved 30 units the list above it
  // takes the drag. The button's up comes right after the list's begin, not at the real release.
  Swipe({150, 1150}, {{150, 1120}, {150, 1100}});
  EXPECT_EQ(gLog, (Log{"button:down", "list:begin", "button:up", "list:drag", "list:drag", "list:end"}));
  EXPECT_FALSE(EventSystem::IsPointerDown());
}

TEST_F(RoutingTest, DeactivatedOrDestroyedPressTargetGetsNothingMore) {
  EventSystem::PointerDown({150, 150});
  wheel->SetActive(false);
  EventSystem::PointerMove({400, 150});
  EventSystem::PointerUp({400, 150});
  EXPECT_EQ(gLog, (Log{"wheel:down"}));
  // Brings the wheel back for the second half, which repeats the press with a destroyed target.
  wheel->SetActive(true);
  gLog.clear();
  EventSystem::PointerDown({150, 150});
  Object::Destroy(wheel);
  Frame();  // the destroy completes at the end of the frame
  EventSystem::PointerUp({150, 150});
  EXPECT_TRUE(gLog == (Log{"wheel:down"}));
}

TEST_F(RoutingTest, HoverEntersOuterThenInnerAndLeavesOnlyWhatWasLeft) {
  // Added here and not in the fixture, so that enter and exit entries stay out of the other tests'
  // logs.
  wheel->AddComponent<Hover>();
  letter->AddComponent<Hover>();
  EventSystem::PointerMove({50, 50});    // on the wheel
  // The wheel must not get an exit here: a pointer over a child still counts as being over its
  // parent.
  EventSystem::PointerMove({150, 150});  // on the letter, still inside the wheel
  EventSystem::PointerMove({160, 160});  // no change
  EventSystem::PointerMove({900, 900});  // off both
  EXPECT_EQ(gLog, (Log{"wheel:enter", "letter:enter", "letter:exit", "wheel:exit"}));
}

TEST_F(RoutingTest, DisabledHandlerComponentIsPassedOver) {
  // The letter has no handler and the wheel's only one is now off, so the search upwards finds
  // nobody and the log stays empty.
  wheelRec->SetEnabled(false);
  Tap({150, 150});
  EXPECT_TRUE(gLog.empty());
}

}  // namespace
}  // namespace engine::uitest
