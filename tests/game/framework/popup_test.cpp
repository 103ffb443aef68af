// Opening, closing and the back key on popups; placeholder dialogs carrying a level's end flow.
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"

namespace framework_test {
namespace {

using Vesk::Popup;
using Vesk::PopupManager;
using Vesk::Value;
using Vesk::ValueList;

// Follows popups from Show, through their opening zoom, to the callback that reports how they were
// closed. The recording popups note what they receive on showing, Closed notes what the callback
// receives, and the manager's list of active popups is read between the steps. Callbacks are
// checked immediately, while anything animated needs frames to run first. The last test chains
// placeholder popups, each opened from the callback of the one before.
class RecordingPopup : public Popup {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  int initialized = 0;
  int showings = 0;
  ValueList lastInput;
  void Initialize() override { ++initialized; }
  void OnShowing(const ValueList& inData) override {
    ++showings;
    lastInput = inData;
  }
};

// Counts the closing calls and keeps the arguments of the latest one. The callback it hands out
// holds a pointer to this object, so the object must neither move nor go out of scope while a
// popup can still call it.
struct Closed {
  int calls = 0;
  bool cancelled = false;
  ValueList data;
  Vesk::PopupClosed Callback() {
    return [this](bool c, const ValueList& d) {
      ++calls;
      cancelled = c;
      data = d;
    };
  }
};

class PopupTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Load([this](engine::Scene& s) {
      engine::Object* root = s.CreateObject("Popups");
      root->Transform().Stretch();
      a = AddPopup(root, "A", true);
      locked = AddPopup(root, "Locked", false);
      manager = root->AddComponent<PopupManager>();
      manager->popupInfos = {{"A", a}, {"Locked", locked}};
    });
    Frame();
  }

  static RecordingPopup* AddPopup(engine::Object* parent, const std::string& id, bool closable) {
    engine::Object* o = parent->CreateChild(id);
    o->Transform().Stretch();
    // Starting inactive lets the tests see that Show itself switches the object on.
    o->SetActive(false);
    auto* p = o->AddComponent<RecordingPopup>();
    p->canAndroidBackClosePopup = closable;
    p->animDuration = 0.2f;
    p->animContainer = o->CreateChild("Card");
    return p;
  }

  PopupManager* manager = nullptr;
  RecordingPopup* a = nullptr;
  RecordingPopup* locked = nullptr;
};

TEST_F(PopupTest, ShowPassesInputAndHideCallsBackBeforeFadingOut) {
  EXPECT_EQ(a->initialized, 1);
  Closed closed;
  manager->Show("A", {Value(7), Value("x")}, closed.Callback());
  EXPECT_TRUE(a->isShowing);
  EXPECT_TRUE(a->Owner()->ActiveSelf());
  EXPECT_EQ(a->showings, 1);
  EXPECT_EQ(a->lastInput, (ValueList{Value(7), Value("x")}));
  EXPECT_FLOAT_EQ(a->CG()->GetAlpha(), 0.f);  // the zoom starts from nothing
  EXPECT_FLOAT_EQ(a->animContainer->Transform().LocalScale().x, 0.f);
  // 0.3 s is 18 frames of 1/60 s, enough for the 0.2 s animation, which takes 12.
  Run(0.3f);
  EXPECT_FLOAT_EQ(a->CG()->GetAlpha(), 1.f);
  EXPECT_FLOAT_EQ(a->animContainer->Transform().LocalScale().x, 1.f);

  a->HideWithAction("play_next");
  EXPECT_EQ(closed.calls, 1);  // at once, before the closing animation
  EXPECT_FALSE(closed.cancelled);
  EXPECT_EQ(closed.data, ValueList{Value("play_next")});
  EXPECT_TRUE(manager->activePopups.empty());
  // The object has to stay active while the closing animation plays. It is switched off only when
  // that has finished, although the manager has already dropped the popup from its list.
  EXPECT_TRUE(a->Owner()->ActiveSelf());
  Run(0.3f);
  EXPECT_FALSE(a->Owner()->ActiveSelf());

  a->Hide(true);  // hiding a hidden popup does nothing
  EXPECT_EQ(closed.calls, 1);
}

TEST_F(PopupTest, ReopeningReplacesTheCallbackAndLeavesAStaleEntryThatSwallowsBack) {
  Closed first, second;
  manager->Show("A", {}, first.Callback());
  manager->Show("A", {Value(2)}, second.Callback());
  EXPECT_EQ(a->showings, 1);  // not shown again
  ASSERT_EQ(manager->activePopups.size(), 2u);

  EXPECT_TRUE(manager->CloseActivePopup());
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(second.calls, 1);
  EXPECT_TRUE(second.cancelled);
  EXPECT_FALSE(a->isShowing);
  EXPECT_EQ(manager->activePopups.size(), 1u);

  EXPECT_TRUE(manager->CloseActivePopup());  // swallowed by the stale entry
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(manager->activePopups.size(), 1u);
}

TEST_F(PopupTest, BackKeyCannotCloseALockedPopup) {
  Closed closed;
  manager->Show("Locked", {}, closed.Callback());
  // The result tells whether the back press was used up, not whether a popup closed: it is true
  // here although the locked popup stays open, and false below once the list is empty.
  EXPECT_TRUE(manager->CloseActivePopup());
  EXPECT_TRUE(locked->isShowing);
  EXPECT_EQ(closed.calls, 0);
  locked->Hide(false);
  EXPECT_FALSE(manager->CloseActivePopup());  // nothing open any more
}

TEST_F(PopupTest, UnknownIdIsLoggedAndNeverCallsBack) {
  Closed closed;
  manager->Show("Nope", {Value(1)}, closed.Callback());
  EXPECT_TRUE(log.Contains("[PopupController] Popup with id Nope does not exist"));
  EXPECT_TRUE(manager->activePopups.empty());
  Run(1);
  EXPECT_EQ(closed.calls, 0);
  EXPECT_EQ(manager->GetPopupById("Nope"), nullptr);
}

TEST_F(PopupTest, ACallbackThatReopensThePopupKeepsItOnScreen) {
  Closed later;
  // The closing callback runs inside Hide, before the popup has faded out, so this reopens it in
  // the middle of its own closing.
  manager->Show("A", {}, [&](bool, const ValueList&) { manager->Show("A", {}, later.Callback()); });
  Run(0.3f);
  a->Hide(false);
  // This is longer than the 0.2 s closing animation, so a leftover fade-out would have had time to
  // switch the reopened popup off.
  Run(0.5f);
  EXPECT_TRUE(a->isShowing);
  EXPECT_TRUE(a->Owner()->ActiveSelf());
  EXPECT_FLOAT_EQ(a->CG()->GetAlpha(), 1.f);
  ASSERT_EQ(manager->activePopups.size(), 1u);
  EXPECT_TRUE(manager->CloseActivePopup());
  EXPECT_EQ(later.calls, 1);
}

TEST_F(PopupTest, PlaceholdersCarryTheEndOfLevelFlowThrough) {
  // The fixture's own ids, "A" and "Locked", are not among the known ones, so every known id still
  // needs a placeholder. The second call finds them all present and adds none.
  const int added = manager->RegisterMissingPlaceholders();
  EXPECT_EQ(added, int(PopupManager::KnownPopupIds().size()));
  EXPECT_EQ(manager->RegisterMissingPlaceholders(), 0);

  // The level's end: reward, quest, end popup, then the next level on "play_next".
  std::vector<std::string> opened;
  ValueList endResult;
  bool finished = false;
  // The id is recorded before the popup is shown, so the last element of the list names the popup
  // that should now be on top. The nested callbacks reach this helper by reference and therefore
  // need it to live until the last popup has closed.
  auto open = [&](const std::string& id, Vesk::PopupClosed then) {
    opened.push_back(id);
    manager->Show(id, {Value(1)}, std::move(then));
  };
  open("RewardLevelPopup", [&](bool, const ValueList&) {
    open("QuestCompletePopup", [&](bool, const ValueList&) {
      open("EndGamePopup", [&](bool cancelled, const ValueList& out) {
        finished = !cancelled;
        endResult = out;
      });
    });
  });
  for (int step = 0; step < 3; ++step) {
    Run(0.5f);
    // Closing one popup opens the next from its callback, so the newest entry is already the
    // following popup when the loop comes round again.
    auto* shown = dynamic_cast<Vesk::PlaceholderPopup*>(manager->activePopups.back().Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title->GetText(), opened.back());
    Tap(shown->okButton->Owner());
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"RewardLevelPopup", "QuestCompletePopup", "EndGamePopup"}));
  EXPECT_TRUE(finished);
  EXPECT_EQ(endResult, ValueList{Value("play_next")});
  EXPECT_TRUE(manager->activePopups.empty());
}

}  // namespace
}  // namespace framework_test
