/*
 * Builds a small canvas and checks how UiTree reports it, as a snapshot of nodes and through
 * lookup by name. Two branches, popup and screen, each hold a button called "ok", so the tests can
 * tell which one a lookup returns. Changing the popup's CanvasGroup or button and asking again
 * shows how state on a parent reaches the reported element.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

// Looks at direct children only and returns the first match or null. The pointer goes into n, so n
// must outlive it.
const UiNode* Child(const UiNode& n, const std::string& name) {
  for (auto& c : n.children)
    if (c.name == name) return &c;
  return nullptr;
}

class UiTreeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      Object* popup = Box(s.Root(), "popup", {0, 0}, {1080, 1000});
      popupGroup = popup->AddComponent<CanvasGroup>();
      Object* ok = Panel(popup, "ok", {100, 100}, {300, 100});
      okButton = ok->AddComponent<Button>();
      Box(ok, "label", {0, 0}, {300, 100})->AddComponent<Text>()->SetText("Weiter");
      Object* screen = Box(s.Root(), "screen", {0, 1000}, {1080, 920});
      // The screen starts at y 1000, so this button covers 500 to 700 by 1500 to 1600 on the
      // canvas, with its centre at (600, 1550).
      Panel(screen, "ok", {500, 500}, {200, 100})->AddComponent<Button>();
      Panel(screen, "gone", {0, 0}, {10, 10})->SetActive(false);
    });
  }
  CanvasGroup* popupGroup;
  Button* okButton;
};

TEST_F(UiTreeTest, SnapshotListsActiveElementsWithRectTextAndState) {
  UiNode root = UiTree::Snapshot();
  ASSERT_EQ(root.children.size(), 1u);
  const UiNode& scene = root.children[0];
  EXPECT_EQ(scene.name, "ui_test");
  const UiNode* popup = Child(scene, "popup");
  ASSERT_NE(popup, nullptr);
  const UiNode* ok = Child(*popup, "ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->rect, (Rect{100, 100, 300, 100}));
  EXPECT_TRUE(ok->visible);
  EXPECT_TRUE(ok->interactable);
  const UiNode* label = Child(*ok, "label");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->hasText);
  EXPECT_EQ(label->text, "Weiter");
  EXPECT_EQ(Child(*Child(scene, "screen"), "gone"), nullptr);  // inactive: left out

  okButton->interactable = false;
  // The temporary snapshot lives until the end of the full expression, so the chained pointers
  // into it stay valid here.
  EXPECT_FALSE(Child(*Child(UiTree::Snapshot().children[0], "popup"), "ok")->interactable);
  okButton->interactable = true;
  // The button's own flag is true again, so the false result comes from the group no longer taking
  // pointer input.
  popupGroup->blocksRaycasts = false;
  EXPECT_FALSE(Child(*Child(UiTree::Snapshot().children[0], "popup"), "ok")->interactable);
  popupGroup->SetAlpha(0);
  EXPECT_FALSE(Child(*Child(UiTree::Snapshot().children[0], "popup"), "ok")->visible);
}

TEST_F(UiTreeTest, FindVisibleByNameSkipsHiddenElements) {
  Object* first = UiTree::FindVisibleByName("ok");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, okButton->Owner());
  // The centre is the corner plus half the size: 100 + 150 and 100 + 50.
  EXPECT_EQ(UiTree::CanvasCenter(first), (Vec2{250, 150}));
  popupGroup->SetAlpha(0);  // a faded-out popup hides its "ok"; the screen's one is found
  Object* second = UiTree::FindVisibleByName("ok");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(UiTree::CanvasCenter(second), (Vec2{600, 1550}));
  EXPECT_EQ(UiTree::FindVisibleByName("gone"), nullptr);
  EXPECT_EQ(UiTree::FindVisibleByName("nothing"), nullptr);
}

}  // namespace
}  // namespace engine::uitest
