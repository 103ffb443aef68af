/*
 * Shows a countdown that is refreshed only while the dialog is up. Build lays out the parts, Awake
 * wires the button, OnShowing fills the text and subscribes to the shared tick, and OnHiding drops
 * that subscription. UpdateText is the one place that writes the text, for the first display as
 * well as for the ticks.
 */
#include "game/events/daily/DailyPopupWhenCompleted.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/daily/DailyPopupLook.h"
#include "game/text/LanguagesManager.h"
#include "game/time/TimeController.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/UiKit.h"
#include "game/util/MyUtils.h"

namespace Quillo {

DailyPopupWhenCompleted* DailyPopupWhenCompleted::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<DailyPopupWhenCompleted>();
  // The component has to exist by now, because MakeCard stores the card in it.
  engine::Object* card = DailyPopupLook::MakeCard(root, popup, {860, 780}, LanguagesManager::Text("Key.DailyGame.Title"));
  UiKit::AddEmoji(card, "IconDone", "\xE2\x9C\x85", {0.5f, 0.33f}, {150, 150});  // check mark
  popup->textContent = DailyPopupLook::AddContent(card, "TextContent", 0.6f, 200, 46);
  popup->btnOK = DailyPopupLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), {0, -50});
  return popup;
}

void DailyPopupWhenCompleted::Awake() {
  if (engine::Button* b = btnOK.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
}

void DailyPopupWhenCompleted::OnShowing(const Vesk::ValueList&) {
  // Filled at once, since Build leaves the text empty and the first tick may come later.
  UpdateText();
  // The connection is kept so that OnHiding can end it; the next showing makes a new one.
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { UpdateText(); });
}

void DailyPopupWhenCompleted::OnHiding() {
  tick_.Disconnect();
  Popup::OnHiding();
}

void DailyPopupWhenCompleted::UpdateText() {
  // Without a time controller the text is written for 0 seconds left.
  const TimeController* time = TimeController::TryInstance();
  const std::string left = MyUtils::ConvertSecoundToTimeSpecial(time ? time->TimeToEndDayLocal : 0);
  if (engine::Text* t = textContent.Get())
    t->SetText(LanguagesManager::Text("Key.DailyGame.PopupWhenCompleted", {"\n" + left}));
}

void DailyPopupWhenCompleted::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textContent.Remap(map);
  btnOK.Remap(map);
}

}  // namespace Quillo
