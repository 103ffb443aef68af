#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

// A 600 x 1000 viewport with a list of 20 rows of 100 (content 2000 tall), row 3 is a button.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      Object* view = Panel(s.Root(), "view", {100, 200}, {600, 1000});
      view->AddComponent<RectMask>();
      content = Box(view, "content", {0, 0}, {600, 0});
      auto* list = content->AddComponent<VerticalLayoutGroup>();
      list->childControlWidth = true;
      list->childForceExpandWidth = true;
      content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
      for (int i = 0; i < 20; ++i) rows.push_back(Panel(content, Numbered("row", i), {0, 0}, {600, 100}));
      rows[3]->AddComponent<Button>()->onClick.Connect([this] { ++clicks; });
      scroll = view->AddComponent<ScrollRect>();
      scroll->content = content;
    });
  }
  float Y() const { return content->Transform().AnchoredPosition().y; }
  /// Drags from `from` by `dy` in steps of `step`, one frame per step.
  void Drag(Vec2 from, float dy, float step) {
    EventSystem::PointerDown(from);
    Frame();
    Vec2 p = from;
    for (float moved = 0; std::fabs(moved) < std::fabs(dy); moved += step) {
      p.y += step;
      EventSystem::PointerMove(p);
      Frame();
    }
    EventSystem::PointerUp(p);
  }
  Object* content;
  std::vector<Object*> rows;
  ScrollRect* scroll;
  int clicks = 0;
};

TEST_F(ScrollTest, LayoutSizesTheContentAndTheViewStartsAtTheTop) {
  EXPECT_FLOAT_EQ(content->Transform().Size().y, 2000);
  EXPECT_FLOAT_EQ(rows[5]->Transform().WorldPosition().y, 200 + 500);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, DragMovesContentThenInertiaCoastsAndSlowsDown) {
  Drag({400, 1100}, -400, -40);
  float afterDrag = Y();
  EXPECT_NEAR(afterDrag, -400, 1e-3);  // the content followed the finger from the press
  float v = scroll->Velocity().y;
  EXPECT_LT(v, -1000);  // 40 units a frame upwards
  Frame();
  float step1 = Y() - afterDrag;
  EXPECT_LT(step1, 0);  // keeps moving
  Frame(10);
  EXPECT_LT(std::fabs(scroll->Velocity().y), std::fabs(v));  // slows down
  Frame(600);
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
  EXPECT_GE(Y(), -1000.5f);  // never past the bottom once settled
}

TEST_F(ScrollTest, OverscrollAtTopResistsAndSpringsBack) {
  Drag({400, 300}, 400, 40);  // pulling down at the top
  float pulled = Y();
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 390);  // the rubber band gives less than the finger moved
  Frame(60);
  EXPECT_NEAR(Y(), 0, 0.5f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, ClampedStopsAtTheEdges) {
  scroll->movementType = ScrollMovement::Clamped;
  Drag({400, 300}, 300, 30);
  EXPECT_FLOAT_EQ(Y(), 0);
  Drag({400, 1150}, -1900, -50);
  Frame(120);
  EXPECT_NEAR(Y(), -1000, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollTest, NormalizedPositionAndScrollTo) {
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), -1000, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Y(), -500, 1e-3);
  scroll->ScrollTo(rows[4]);
  EXPECT_NEAR(Y(), -400, 1e-3);
  scroll->ScrollTo(rows[19]);  // cannot bring the last row to the top: clamped to the bottom
  EXPECT_NEAR(Y(), -1000, 1e-3);
}

TEST_F(ScrollTest, TapOnButtonInsideClicksButDragStartingOnItScrolls) {
  Vec2 onButton{300, 200 + 350};
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  auto* button = rows[3]->GetComponent<Button>();
  EventSystem::PointerDown(onButton);
  EXPECT_TRUE(button->IsPressed());
  EventSystem::PointerMove({300, 530});
  EventSystem::PointerMove({300, 450});
  EXPECT_FALSE(button->IsPressed());  // the list took the pointer
  EventSystem::PointerUp({300, 450});
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(Y(), -50);
}

}  // namespace
}  // namespace engine::uitest
