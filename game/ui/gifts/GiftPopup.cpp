/*
 * Builds the shared look of the gift dialogs and connects their collect button. BuildLook creates
 * the objects, stores references to them in the popup and leaves the amount and both text lines
 * empty, to be filled later. Awake routes a tap to OnCollect, which does nothing until a derived
 * class overrides it. OnCloned moves a clone's references to its own objects.
 */
#include "game/ui/gifts/GiftPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace Look = EndLevelLook;
using engine::Object;

void GiftPopup::BuildLook(GiftPopup* popup, const std::string& titleKey) {
  Object* root = popup->Owner();
  WordPopupLook::Frame frame = WordPopupLook::BuildFrame(root, {880, 1080}, titleKey);
  // The shared frame brings a close button; it is switched off here and the back key is disabled
  // below, so the gift has to be collected.
  frame.close->Owner()->SetActive(false);
  popup->animContainer = frame.card;
  popup->canAndroidBackClosePopup = false;

  Object* stage = frame.card->CreateChild("Gift");
  stage->Transform().Place({0.5f, 0.34f}, {420, 420});
  Look::AddRounded(stage, "Glow", {0.5f, 0.5f}, {400, 400}, {255, 236, 160, 170}, 200);
  Look::AddRounded(stage, "Halo", {0.5f, 0.5f}, {300, 300}, {255, 214, 90, 200}, 150);
  popup->coinPicture = Look::AddEmoji(stage, "CoinPicture", "\xF0\x9F\xAA\x99", {0.5f, 0.5f}, 220)->Owner();  // coin
  // Both pictures sit at the same spot, so one has to be hidden for the other to show alone.
  popup->hintPicture = Look::AddEmoji(stage, "HintPicture", "\xF0\x9F\x92\xA1", {0.5f, 0.5f}, 220)->Owner();  // bulb
  popup->coinMarker = popup->coinPicture.Get();

  Object* pill = Look::AddRounded(frame.card, "AmountPill", {0.5f, 0.56f}, {360, 110}, Look::kGold, 55)->Owner();
  popup->textAmount = Look::AddText(pill, "TextAmount", "", 68, {0.5f, 0.5f}, {330, 100}, engine::Color::White());
  popup->textContent = Look::AddText(frame.card, "Content", "", 44, {0.5f, 0.68f}, {760, 120}, Look::kInk, false);
  popup->textContent2 = Look::AddText(frame.card, "Content2", "", 38, {0.5f, 0.78f}, {760, 100}, Look::kSoftInk, false);
  // Named as every confirming button is, so scripted players take the gift as they take any dialog.
  popup->buttonCollect = Look::AddButton(frame.card, "ButtonOK", "Key.UI.Claim", {0.5f, 0.9f}, {560, 130});
  root->SetActive(false);
}

void GiftPopup::Awake() {
  // A second Awake would connect the handler twice, and one tap would then collect twice.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = buttonCollect.Get()) b->onClick.Connect(LifeWatch(), [this] { OnCollect(); });
}

void GiftPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textAmount.Remap(map);
  textContent.Remap(map);
  textContent2.Remap(map);
  coinPicture.Remap(map);
  hintPicture.Remap(map);
  coinMarker.Remap(map);
  buttonCollect.Remap(map);
  // The source's handler captures the source popup, so the clone's Awake must be free to connect
  // its own.
  wired_ = false;
}

}  // namespace Quillo
