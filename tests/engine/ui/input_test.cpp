/*
 * Drives text entry, the back key, keyboard handlers and the hover look by sending input events
 * through EventSystem, as a window would. A key first goes to the focused text field; without one
 * it goes to the keyboard handlers from newest to oldest, and an Escape that none of them takes
 * becomes the back key. Tests that depend on time advance it with Frame, in steps of a sixtieth of
 * a second. Handlers and the hover switch are shared by the process, so the tests that set them
 * also undo them.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

// Builds one input field with a limit of six letters and a separate panel to press, and records
// what the field reports in changes and ended.
class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Load runs this function and then one frame, so field is set and the components have started
    // before a test body begins.
    Load([this](Scene& s) {
      Object* o = Panel(s.Root(), "name", {100, 100}, {600, 100});
      Object* t = Box(o, "text", {10, 10}, {580, 80});
      Object* ph = Box(o, "placeholder", {10, 10}, {580, 80});
      ph->AddComponent<Text>()->SetText("Dein Name");
      field = o->AddComponent<InputField>();
      field->textComponent = t->AddComponent<Text>();
      field->placeholder = ph->GetComponent<Text>();
      field->characterLimit = 6;
      // The listeners write into the fixture. That holds because the scene with the field is reset
      // in TearDown, while the fixture and its vectors still exist.
      field->onValueChanged.Connect([this](const std::string& v) { changes.push_back(v); });
      field->onEndEdit.Connect([this](const std::string& v) { ended.push_back(v); });
      Panel(s.Root(), "elsewhere", {100, 500}, {100, 100});
    });
  }
  static void Type(const std::string& s) { EventSystem::HandleInput({InputType::TextInput, {}, s}); }
  static void Key(InputType k) { EventSystem::HandleInput({k, {}, {}}); }
  // Owned by the scene; the fixture merely points to it.
  InputField* field;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndRespectsTheLimitInLetters) {
  Type("x");
  EXPECT_EQ(field->GetText(), "");  // not focused yet
  // The field covers x 100 to 700 and y 100 to 200, so this point lies inside it.
  Tap({300, 150});
  ASSERT_TRUE(field->IsFocused());
  Type("Jö");
  Type("rg\n");  // control characters never enter a single line
  EXPECT_EQ(field->GetText(), "Jörg");
  EXPECT_EQ(field->textComponent->GetText(), "Jörg");
  EXPECT_FALSE(field->placeholder->Enabled());
  // Jörg has four letters, so ß and ü fill the limit and ä is dropped. The rest of the input is
  // kept rather than refused as a whole.
  Type("ßüä");  // six letters max, counted as letters not bytes
  EXPECT_EQ(field->GetText(), "Jörgßü");
  Key(InputType::KeyBackspace);  // removes the whole two-byte letter
  EXPECT_EQ(field->GetText(), "Jörgß");
  // One report for each edit that changed the text. The x typed before focus is absent.
  EXPECT_EQ(changes, (std::vector<std::string>{"Jö", "Jörg", "Jörgßü", "Jörgß"}));
}

TEST_F(InputFieldTest, EnterOrPressElsewhereEndsTheEdit) {
  Tap({300, 150});
  Type("Ana");
  Key(InputType::KeyEnter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ana"}));
  Type("x");
  EXPECT_EQ(field->GetText(), "Ana");
  Tap({300, 150});
  // Inside the panel that spans 100 to 200 across and 500 to 600 down, and so outside the field.
  Tap({150, 550});
  EXPECT_FALSE(field->IsFocused());
  // The second edit typed nothing that changed the text, yet ending it is still reported.
  EXPECT_EQ(ended.size(), 2u);
  field->SetText("");
  EXPECT_TRUE(field->placeholder->Enabled());
}

TEST_F(InputFieldTest, CaretBlinksAfterTheLastLetterWhileFocused) {
  // The fixture never adds a caret itself; it has to be on the text's object once the first frame
  // has run.
  auto* caret = field->textComponent->Owner()->GetComponent<InputCaret>();
  ASSERT_NE(caret, nullptr);
  EXPECT_FALSE(field->CaretVisible());
  Tap({300, 150});
  EXPECT_TRUE(field->CaretVisible());
  float x0 = caret->CaretRect().x;
  Type("Mia");
  EXPECT_GT(caret->CaretRect().x, x0);
  // 36 frames are 0.6 seconds, when the caret is hidden. The 30 after them bring the total to 1.1
  // seconds, when it shows again.
  Frame(36);  // past half a blink period
  EXPECT_FALSE(field->CaretVisible());
  Frame(30);
  EXPECT_TRUE(field->CaretVisible());
}

// Polls the back key in Update, as screens do.
class BackPoller : public Component {
  ENGINE_COMPONENT(BackPoller)
 public:
  void Update() override {
    if (Input::BackPressed()) ++seen;
  }
  int seen = 0;
};

TEST_F(UiTest, BackKeyIsSeenDuringOneFrameOnly) {
  BackPoller* p = nullptr;
  Load([&](Scene& s) { p = s.CreateObject("poller")->AddComponent<BackPoller>(); });
  // Sent between frames, so the flag must last until the next Update and be gone once that frame
  // ends.
  EventSystem::HandleInput({InputType::Back, {}, {}});
  EXPECT_TRUE(Input::BackPressed());
  Frame();
  EXPECT_EQ(p->seen, 1);
  EXPECT_FALSE(Input::BackPressed());
  Frame(3);
  EXPECT_EQ(p->seen, 1);
}

// Keys nobody's text field takes go to the keyboard handlers, newest first; Escape is the back
// key only when no handler takes it.
TEST_F(InputFieldTest, UnfocusedKeysGoToTheKeyboardHandlersAndUntakenEscapeIsBack) {
  std::vector<std::string> older, newer;
  bool takeEscape = true;
  // Takes everything it is offered, so whatever appears in older was let through by the newer
  // handler.
  const int a = Keyboard::AddHandler([&](const KeyPress& k) {
    older.push_back(k.text);
    return true;
  });
  const int b = Keyboard::AddHandler([&](const KeyPress& k) {
    if (k.command == KeyCommand::Escape) return takeEscape;
    newer.push_back(k.command == KeyCommand::Text ? k.text : k.command == KeyCommand::Enter ? "<enter>" : "<bs>");
    return k.command != KeyCommand::Backspace;
  });
  Type("h");
  Key(InputType::KeyEnter);
  Key(InputType::KeyBackspace);  // the newer one lets it pass
  Key(InputType::Back);
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_EQ(newer, (std::vector<std::string>{"h", "<enter>", "<bs>"}));
  // The single entry is the backspace, which carries no text. The letter, Enter and Escape were
  // taken before reaching this handler.
  EXPECT_EQ(older, (std::vector<std::string>{""}));

  // This handler would take Escape too, so it has to go before an untaken one can be tested.
  Keyboard::RemoveHandler(a);
  takeEscape = false;
  Key(InputType::Back);
  EXPECT_TRUE(Input::BackPressed());

  Tap({300, 150});  // a focused field takes the typing instead
  Type("Li");
  EXPECT_EQ(field->GetText(), "Li");
  // Still the three keys from before: typing into a focused field does not reach the handlers.
  EXPECT_EQ(newer.size(), 3u);
  // The handlers refer to local variables of this test, so they must be removed before it returns.
  Keyboard::RemoveHandler(b);
}

TEST_F(UiTest, AHoveredButtonBrightensAndIsUnderThePointerWhileTheHoverLookIsOn) {
  Button* button = nullptr;
  Image* image = nullptr;
  Text* label = nullptr;
  Load([&](Scene& s) {
    Object* o = Panel(s.Root(), "button", {100, 100}, {200, 100}, Color{40, 120, 200, 255});
    image = o->GetComponent<Image>();
    button = o->AddComponent<Button>();
    label = Box(o, "label", {10, 10}, {180, 80})->AddComponent<Text>();
  });
  EventSystem::PointerMove({150, 150});
  EXPECT_EQ(image->StateLift(), 0) << "off by default: touches do not hover";
  EXPECT_EQ(Selectable::UnderPointer(), nullptr);
  // Moves off the button first, so the next move enters it anew with the hover look switched on.
  EventSystem::PointerMove({900, 900});

  Selectable::SetHoverLook(true);
  EventSystem::PointerMove({150, 150});
  EXPECT_EQ(Selectable::UnderPointer(), button);
  EXPECT_FLOAT_EQ(image->StateLift(), Selectable::kHoverLift);
  EXPECT_FLOAT_EQ(label->StateLift(), Selectable::kHoverLift) << "a white button shows it on its label";
  // The pointer does not move here: UnderPointer has to consult interactable when asked, not just
  // when the pointer enters.
  button->interactable = false;
  EXPECT_EQ(Selectable::UnderPointer(), nullptr) << "a disabled button shows no hand";
  button->interactable = true;
  EventSystem::PointerMove({900, 900});
  EXPECT_EQ(Selectable::UnderPointer(), nullptr);
  EXPECT_EQ(image->StateLift(), 0);
  EXPECT_EQ(label->StateLift(), 0);
  // The switch is static and would otherwise stay on for later tests, which expect it off.
  Selectable::SetHoverLook(false);
}

}  // namespace
}  // namespace engine::uitest
