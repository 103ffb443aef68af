/*
 * Celebrates a won daily game and pays its hints. OnShowing resets the buttons and then starts the
 * trophy panel, which may lock them again through a callback that Awake installed. OnClickOK
 * grants the reward and closes with an action for the opener. The panel and the buttons are
 * therefore linked only by that callback and the order of these calls.
 */
#include "game/events/daily/DailyEventGameWinPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventUICompleteModeV2.h"
#include "game/events/daily/DailyPopupLook.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UiKit.h"

namespace Quillo {

DailyEventGameWinPopup* DailyEventGameWinPopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<DailyEventGameWinPopup>();
  engine::Object* card = DailyPopupLook::MakeCard(root, popup, {900, 1100}, LanguagesManager::Text("Key.DailyGame.WinTitle"));
  popup->panel = DailyEventUIModeV2::Build<DailyEventUICompleteModeV2>(card, {0.5f, 0.33f});
  engine::Text* reward = DailyPopupLook::AddContent(card, "TextReward", 0.56f, 70);
  reward->SetText(LanguagesManager::Text("Key.DailyGame.WinContent"));
  engine::Object* row = AddRounded(card, "RewardRow", {0.5f, 0.68f}, {560, 130}, kTrack, 40)->Owner();
  AddEmoji(row, "IconHint", "\xF0\x9F\x92\xA1", {0.16f, 0.5f}, {90, 90});  // light bulb
  // "x1" here and below is only the initial text; OnShowing replaces both with the amounts that
  // OnClickOK pays.
  popup->textHint = AddText(row, "TextHint", "x1", 56, {0.34f, 0.5f}, {140, 90}, kInk);
  AddEmoji(row, "IconHintTarget", "\xF0\x9F\x8E\xAF", {0.64f, 0.5f}, {90, 90});  // target
  popup->textHintTarget = AddText(row, "TextHintTarget", "x1", 56, {0.82f, 0.5f}, {140, 90}, kInk);
  popup->btnOK = DailyPopupLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), {0, -50});
  popup->btnClose = DailyPopupLook::AddCloseButton(card);
  return popup;
}

void DailyEventGameWinPopup::Awake() {
  if (engine::Button* b = btnOK.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickOK(); });
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
  // The callback must be in place before the panel is shown, because Show calls it at once when
  // there are trophies to unlock. It reaches the popup through a UiRef, so a call after the popup
  // is gone does nothing.
  if (DailyEventUICompleteModeV2* p = panel.Get()) {
    engine::UiRef<DailyEventGameWinPopup> self = this;
    p->setButtonsInteractable = [self](bool on) {
      if (DailyEventGameWinPopup* popup = self.Get()) {
        DailyPopupLook::SetInteractable(popup->btnOK.Get(), on);
        DailyPopupLook::SetInteractable(popup->btnClose.Get(), on);
        // The Android back key is locked together with the buttons; otherwise it would remain a
        // way to close the popup while trophies are still unlocking.
        popup->canAndroidBackClosePopup = on;
      }
    };
  }
}

void DailyEventGameWinPopup::OnShowing(const Vesk::ValueList&) {
  if (engine::Text* t = textHint.Get()) t->SetText("x" + std::to_string(DailyEventButton::Max_Reward_Hint));
  if (engine::Text* t = textHintTarget.Get()) t->SetText("x" + std::to_string(DailyEventButton::Max_Reward_Hint_Target));
  // Everything is enabled before the panel is shown. In the opposite order these lines would undo
  // the lock that the panel has just set and leave the buttons live during the unlocking.
  DailyPopupLook::SetInteractable(btnOK.Get(), true);
  DailyPopupLook::SetInteractable(btnClose.Get(), true);
  canAndroidBackClosePopup = true;
  if (DailyEventUICompleteModeV2* p = panel.Get()) p->Show(true);
}

void DailyEventGameWinPopup::OnClickOK() {
  // The interactable test also covers a direct call to this method, so no reward is paid while the
  // panel holds the buttons locked.
  if (!isShowing || (btnOK && !btnOK->interactable)) return;
  DailyEventButton::GiveDailyEvent(DailyEventButton::Max_Reward_Hint, DailyEventButton::Max_Reward_Hint_Target);
  HideWithAction("play_next");
}

void DailyEventGameWinPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  panel.Remap(map);
  textHint.Remap(map);
  textHintTarget.Remap(map);
  btnOK.Remap(map);
  btnClose.Remap(map);
}

}  // namespace Quillo
