// Message boxes made from templates: Yes/No and OK boxes, the order of closing and calling back,
// and templates registered by name.
#include <string>

#include "FrameworkFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/MessageBoxTemplates.h"
#include "game/framework/UIPopupBase.h"
#include "game/framework/UIPopupManager.h"
#include "game/framework/UIPopupYesNo.h"

namespace framework_test {
namespace {

using Vesk::UIPopupBase;
using Vesk::UIPopupManager;
using Vesk::UIPopupYesNo;

// Opens message boxes through a popup manager that sits alone in a small scene, and answers them
// with a pointer tap or by calling the click handler directly. Each box becomes a child of the
// manager's object, so the manager's child count shows when closed boxes have really gone. A box
// that is to be tapped first gets time to finish zooming in, and the child count is read only
// after another frame.
class MessageBoxTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Load([this](engine::Scene& s) {
      engine::Object* o = s.CreateObject("MessageBoxes");
      o->Transform().Stretch();
      manager = o->AddComponent<UIPopupManager>();
    });
    Frame();
  }
  UIPopupManager* manager = nullptr;
};

TEST_F(MessageBoxTest, YesNoBoxClosesBeforeItCallsBack) {
  std::string answer;
  bool goneFirst = false;
  UIPopupYesNo* box = UIPopupYesNo::Open(
      "Level verlassen?", [&] { answer = "yes"; },
      [&] {
        answer = "no";
        goneFirst = true;
      });
  ASSERT_NE(box, nullptr);
  engine::Object* boxObject = box->Owner();
  EXPECT_EQ(boxObject->Parent(), manager->Owner());
  EXPECT_EQ(box->message->GetText(), "Level verlassen?");
  EXPECT_TRUE(box->buttonYes->Owner()->ActiveSelf());
  EXPECT_TRUE(box->buttonNo->Owner()->ActiveSelf());

  // The callback passed to Open is replaced because the box's object is known only after Open
  // returns. The new one captures that pointer and asks, from inside the callback, whether the
  // object is already marked as destroyed.
  box->OnClickYesCB = [&, boxObject] {
    answer = "yes";
    goneFirst = boxObject->IsDestroyed();
  };
  Run(0.4f);  // after the zoom-in
  Tap(box->buttonYes->Owner());
  EXPECT_EQ(answer, "yes");
  EXPECT_TRUE(goneFirst);
  // The mark is set at once, but the child count is checked only after a frame has cleared
  // destroyed objects away.
  Frame();
  EXPECT_EQ(manager->Owner()->ChildCount(), 0u);

  box = UIPopupYesNo::Open("Noch einmal?", nullptr, [&] { answer = "no"; });
  Run(0.4f);
  Tap(box->buttonNo->Owner());
  EXPECT_EQ(answer, "no");
}

TEST_F(MessageBoxTest, OkBoxAndNamedTemplates) {
  bool ok = false;
  UIPopupBase* box = manager->CreatePopup("Gespeichert.", [&] { ok = true; });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(dynamic_cast<UIPopupYesNo*>(box), nullptr);
  box->SetTitle("Fertig");
  box->SetTextButtonYes("Weiter");
  EXPECT_EQ(box->title->GetText(), "Fertig");
  box->OnClickYes();
  EXPECT_TRUE(ok);

  EXPECT_EQ(manager->CreatePopupByName("Missing", "x", nullptr), nullptr);
  EXPECT_TRUE(log.Contains("Popup/Missing"));

  // Templates are registered under the full name with "Popup/" in front, while CreatePopupByName
  // takes only the part after it: "Bare" finds "Popup/Bare", just as "Missing" was logged as
  // "Popup/Missing".
  Vesk::MessageBoxTemplates::Register("Popup/Bare", [](engine::Object& root) {
    root.Transform().Stretch();
    auto* b = root.AddComponent<UIPopupBase>();
    b->message = root.CreateChild("Message")->AddComponent<engine::Text>();
  });
  UIPopupBase* bare = manager->CreatePopupByName("Bare", "ohne Titel", nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->message->GetText(), "ohne Titel");
  bare->SetTitle("ignored");  // no title: nothing happens
  bare->OnClickYes();         // no callback: only closes
  Frame();
  EXPECT_EQ(manager->Owner()->ChildCount(), 0u);
}

}  // namespace
}  // namespace framework_test
