/*
 * Builds a card with an icon, title, tip text and OK button, and shows it for a short while. Build
 * fills the refs on an inactive root, Awake connects the button, and OnShowing sets the text and
 * starts the timer. The button and the timer both end in Hide, and OnHiding stops the timer.
 */
#include "game/ui/tutorials/TipsPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/UiKit.h"

namespace Quillo {

TipsPopup* TipsPopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {900, 580});
  // The component is added before its refs are filled, so Awake, which reads okButton, has to run
  // after Build.
  auto* popup = root->AddComponent<TipsPopup>();
  popup->animContainer = card;
  Vesk::DialogLook::AddTitle(card, "")->Owner()->AddComponent<LocalizedLabel>()->localizationKey =
      "Key.TipsHeaderLine";
  AddEmoji(card, "Icon", "\xF0\x9F\x92\xA1", {0.12f, 0.5f}, {110, 110});  // 💡
  popup->textTip = AddText(card, "TextTip", "", 46, {0.56f, 0.5f}, {680, 190}, kInk, engine::FontStyle::Regular);
  engine::Button* ok = Vesk::DialogLook::AddButton(card, "ButtonOK", "", {0, -36});
  ok->Owner()->Transform().SetSizeDelta({260, 110});
  Vesk::DialogLook::ButtonLabel(ok)->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.Ok";
  popup->okButton = ok;
  return popup;
}

void TipsPopup::OnShowing(const Vesk::ValueList& inData) {
  // Without an input the tip is blank.
  const std::string tip = !inData.empty() ? inData[0].AsString(std::string()) : std::string();
  if (engine::Text* t = textTip.Get()) t->SetText(tip);
  // A timer left from an earlier showing would close this one too soon.
  StopCoroutine(timer_);
  timer_ = Invoke([this] { Hide(false); }, kShowSeconds);
}

void TipsPopup::OnHiding() {
  StopCoroutine(timer_);
  Popup::OnHiding();
}

void TipsPopup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
}

void TipsPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  // Points the clone at its own text and button.
  textTip.Remap(map);
  okButton.Remap(map);
}

}  // namespace Quillo
