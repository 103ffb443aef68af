#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

// Two overlapping panels, a child on top of the lower one, a masked list and a group.
class RaycastTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      back = Panel(s.Root(), "back", {0, 0}, {500, 500});
      backChild = Panel(back, "backChild", {100, 100}, {100, 100});
      front = Panel(s.Root(), "front", {300, 300}, {500, 500});  // later sibling: on top of back
      viewport = Panel(s.Root(), "viewport", {0, 1000}, {400, 200});
      viewport->AddComponent<RectMask>();
      insideMask = Panel(viewport, "row", {0, 150}, {400, 100});  // half below the viewport
      groupRoot = Box(s.Root(), "groupRoot", {600, 1000}, {300, 300});
      group = groupRoot->AddComponent<CanvasGroup>();
      grouped = Panel(groupRoot, "grouped", {0, 0}, {300, 300});
      label = Box(s.Root(), "label", {0, 1600}, {300, 100});
      label->AddComponent<Text>()->SetText("not a target");
    });
  }
  Object *back, *backChild, *front, *viewport, *insideMask, *groupRoot, *grouped, *label;
  CanvasGroup* group;
};

TEST_F(RaycastTest, TopmostIsLaterSiblingThenDeeperChild) {
  EXPECT_EQ(EventSystem::Raycast({150, 150}), backChild);
  EXPECT_EQ(EventSystem::Raycast({50, 50}), back);
  EXPECT_EQ(EventSystem::Raycast({400, 400}), front);
  auto hits = EventSystem::RaycastAll({150, 150});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, backChild);
  EXPECT_EQ(hits[1].object, back);
  EXPECT_EQ(EventSystem::Raycast({1000, 1900}), nullptr);
}

TEST_F(RaycastTest, MaskClipsDescendantsToItsRect) {
  EXPECT_EQ(EventSystem::Raycast({100, 1175}), insideMask);  // inside the viewport
  EXPECT_EQ(EventSystem::Raycast({100, 1225}), nullptr);     // row continues below: clipped
}

TEST_F(RaycastTest, CanvasGroupWithoutRaycastsLetsPressesThrough) {
  EXPECT_EQ(EventSystem::Raycast({700, 1100}), grouped);
  group->blocksRaycasts = false;
  EXPECT_EQ(EventSystem::Raycast({700, 1100}), nullptr);
  // A nested group ignoring its parents takes input again.
  auto* inner = grouped->AddComponent<CanvasGroup>();
  inner->ignoreParentGroups = true;
  EXPECT_EQ(EventSystem::Raycast({700, 1100}), grouped);
  // Alpha alone does not stop input (faded-out targets stay pressable).
  inner->SetAlpha(0);
  EXPECT_EQ(EventSystem::Raycast({700, 1100}), grouped);
}

TEST_F(RaycastTest, InactiveDisabledAndNonTargetElementsAreSkipped) {
  backChild->SetActive(false);
  EXPECT_EQ(EventSystem::Raycast({150, 150}), back);
  back->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(EventSystem::Raycast({150, 150}), nullptr);
  front->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(EventSystem::Raycast({400, 400}), nullptr);
  EXPECT_EQ(EventSystem::Raycast({100, 1650}), nullptr);  // texts are no targets by default
  Object::Destroy(grouped);
  EXPECT_EQ(EventSystem::Raycast({700, 1100}), nullptr);  // pending destroy counts as gone
}

TEST_F(RaycastTest, EllipseHitsOnlyInsideTheShape) {
  auto* img = front->GetComponent<Image>();
  img->kind = ImageKind::Ellipse;
  EXPECT_EQ(EventSystem::Raycast({550, 550}), front);  // centre
  EXPECT_EQ(EventSystem::Raycast({310, 310}), back);   // corner of the box, outside the disc
}

TEST_F(RaycastTest, RotatedAndScaledElementsHitInTheirOwnSpace) {
  front->Transform().SetPivot({0.5f, 0.5f});
  front->Transform().SetAnchoredPosition({550, 550});  // same centre as before
  front->Transform().SetLocalScale({0.5f, 0.5f});      // now 250 x 250 around (550, 550)
  EXPECT_EQ(EventSystem::Raycast({550, 550}), front);
  EXPECT_EQ(EventSystem::Raycast({320, 320}), back);
  front->Transform().SetRotation(45);
  EXPECT_EQ(EventSystem::Raycast({550, 550 - 170}), front);  // a diamond reaches ~177 up
  EXPECT_EQ(EventSystem::Raycast({550 - 120, 550 - 120}), back);  // outside the diamond
}

}  // namespace
}  // namespace engine::uitest
