/*
 * Greets the player with a character and a speech card, then leads on to the shuffle introduction.
 * Build creates both a small and a large card; each showing writes the text into both and
 * activates the one that fits its length. One remote setting picks text and character together.
 * The OK button only hides the popup, and the hiding itself opens the next one.
 */
#include "game/ui/tutorials/IntroCharacterPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PopupManager.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/UiKit.h"
#include "game/ui/tutorials/IntroShuffleButtonPopup.h"
#include "game/ui/tutorials/TutorialFlags.h"
#include "game/puzzle/wheel/LetterText.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

constexpr const char* kCompanion = "\xF0\x9F\xA7\x92";  // 🧒
constexpr const char* kDog = "\xF0\x9F\x90\xB6";        // 🐶

// A speech card to the right of the character, with its text.
engine::Object* AddSpeechCard(engine::Object* card, const char* name, engine::Vec2 size, engine::Text** text) {
  using namespace UiKit;
  engine::Image* bubble = AddRounded(card, name, {0.5f, 0.f}, size, kTrack, 36);
  // Replaces the placement made by AddRounded: the card hangs 60 below the top edge, 110 right of
  // centre. On the 960 wide popup the 660 wide large card spans 260 to 920, just right of the
  // character, which ends near 244.
  bubble->Owner()->Transform().Place({0.5f, 0.f}, size, {110, 60}, {0.5f, 0.f});
  *text = AddText(bubble->Owner(), "Text", "", 46, {0.5f, 0.5f}, {size.x - 60, size.y - 40}, kInk,
                  engine::FontStyle::Regular);
  return bubble->Owner();
}

}  // namespace

// Showing the popup does not set this flag; it changes through SetShowed.
bool IntroCharacterPopup::IsShowed() { return TutorialFlags::IsShown(kShownKey); }
void IntroCharacterPopup::SetShowed(bool shown) { TutorialFlags::SetShown(kShownKey, shown); }

IntroCharacterPopup* IntroCharacterPopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {960, 580});
  auto* popup = root->AddComponent<IntroCharacterPopup>();
  popup->animContainer = card;

  // A radius of 110 on a 220 square makes a full circle. It is created before the character so
  // that it lies behind it.
  AddRounded(card, "CharacterHalo", {0.16f, 0.4f}, {220, 220}, {255, 236, 190, 255}, 110);
  // The dog is only the starting picture; OnShowing chooses again each time.
  popup->character = AddEmoji(card, "Character", kDog, {0.16f, 0.4f}, {180, 180});
  engine::Text* small = nullptr;
  engine::Text* large = nullptr;
  popup->backgroundSmall = AddSpeechCard(card, "BackgroundSmall", {620, 300}, &small);
  popup->backgroundLarge = AddSpeechCard(card, "BackgroundLarge", {660, 420}, &large);
  popup->textSmall = small;
  popup->textLarge = large;

  engine::Button* ok = Vesk::DialogLook::AddButton(card, "ButtonOK", "", {0, -40});
  ok->Owner()->Transform().SetSizeDelta({360, 120});
  Vesk::DialogLook::ButtonLabel(ok)->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.Continue";
  popup->okButton = ok;
  return popup;
}

void IntroCharacterPopup::OnShowing(const Vesk::ValueList&) {
  const std::string text = LanguagesManager::GetContentIntroCharacter(G::ChangeImageIntroCharaterPopup.IsModeB());
  if (engine::Text* t = textSmall.Get()) t->SetText(text);
  if (engine::Text* t = textLarge.Get()) t->SetText(text);
  // A text of 70 characters still takes the small card, 71 the large one. The string's size()
  // would not do here, as it counts bytes and a UTF-8 umlaut takes two.
  const bool large = size_t(LetterText::LetterCount(text)) > kLargeTextLength;
  if (engine::Object* o = backgroundSmall.Get()) o->SetActive(!large);
  if (engine::Object* o = backgroundLarge.Get()) o->SetActive(large);
  if (engine::EmojiImage* e = character.Get())
    e->emoji = G::ChangeImageIntroCharaterPopup.IsModeB() ? kDog : kCompanion;
}

// The next introduction opens from here rather than from the button's handler, so it follows
// whichever way the popup is closed. Without a popup manager the chain ends here.
void IntroCharacterPopup::OnHiding() {
  Popup::OnHiding();
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(IntroShuffleButtonPopup::kPopupId);
}

void IntroCharacterPopup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
}

void IntroCharacterPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  backgroundSmall.Remap(map);
  backgroundLarge.Remap(map);
  textSmall.Remap(map);
  textLarge.Remap(map);
  character.Remap(map);
  okButton.Remap(map);
}

}  // namespace Quillo
