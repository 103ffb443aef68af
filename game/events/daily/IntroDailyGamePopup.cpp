/*
 * Gives two buttons one outcome: close this dialog and pass the click on to the real daily button.
 * Build creates both buttons and Awake connects them to OpenDailyGame. The daily button is looked
 * up through its shared instance at the moment of the click, so this dialog keeps no reference to
 * it.
 */
#include "game/events/daily/IntroDailyGamePopup.h"

#include "engine/core/Object.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyPopupLook.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UiKit.h"

namespace Quillo {

IntroDailyGamePopup* IntroDailyGamePopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<IntroDailyGamePopup>();
  engine::Object* card = DailyPopupLook::MakeCard(root, popup, {860, 860}, LanguagesManager::Text("Key.DailyGame.Title"));
  // The radius of 85 is half the 170-unit side, which makes the square a circle.
  engine::Image* copy = AddRounded(card, "DailyGameButtonCopy", {0.5f, 0.34f}, {170, 170}, kTrack, 85);
  copy->raycastTarget = true;
  AddEmoji(copy->Owner(), "Icon", "\xF0\x9F\x93\x85", {0.5f, 0.5f}, {110, 110});  // calendar
  AddEmoji(card, "Pointer", "\xF0\x9F\x91\x86", {0.62f, 0.47f}, {110, 110});  // pointing hand
  popup->btnDailyCopy = copy->Owner()->AddComponent<engine::Button>();
  // This text is set once here and does not change, so the popup keeps no reference to it.
  DailyPopupLook::AddContent(card, "TextContent", 0.64f, 200)->SetText(LanguagesManager::Text("Key.DailyGame.Intro"));
  popup->btnOK = DailyPopupLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), {0, -50});
  return popup;
}

void IntroDailyGamePopup::Awake() {
  for (engine::Button* b : {btnDailyCopy.Get(), btnOK.Get()})
    if (b) b->onClick.Connect(LifeWatch(), [this] { OpenDailyGame(); });
}

void IntroDailyGamePopup::OpenDailyGame() {
  // A click that arrives when the dialog does not count as showing is dropped, so it cannot open
  // the daily game.
  if (!isShowing) return;
  Hide(false);
  // With no daily button present the dialog still closes and nothing opens.
  if (DailyEventButton* button = DailyEventButton::instance) button->OnButtonClick();
}

void IntroDailyGamePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  btnDailyCopy.Remap(map);
  btnOK.Remap(map);
}

}  // namespace Quillo
