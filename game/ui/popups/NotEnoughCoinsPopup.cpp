/*
 * Tells the player that coins are short and offers two ways out. OK goes through HidePopup, which
 * may first bring up the video offer, while the store button closes the notice and then opens the
 * store. Build lays out the dialog with texts set by localization keys, Awake connects both
 * buttons, and OnCloned redirects the references in a copy.
 */
#include "game/ui/popups/NotEnoughCoinsPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PopupManager.h"
#include "game/services/store/StorePopupSetup.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {

void Localize(engine::Text* text, const char* key) { text->Owner()->AddComponent<LocalizedLabel>()->localizationKey = key; }

}  // namespace

NotEnoughCoinsPopup* NotEnoughCoinsPopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {860, 1040});
  auto* popup = root->AddComponent<NotEnoughCoinsPopup>();
  popup->animContainer = card;

  Localize(Vesk::DialogLook::AddTitle(card, ""), "Key.PopupNotEnoughCoins.Title");
  AddRounded(card, "IconHalo", {0.5f, 0.3f}, {250, 250}, kTrack, 125);
  AddEmoji(card, "IconPurse", "\xF0\x9F\x91\x9B", {0.5f, 0.3f}, {160, 160});  // an empty purse
  engine::Text* content = AddText(card, "TextContent", "", 46, {0.5f, 0.53f}, {740, 190}, kInk,
                                  engine::FontStyle::Regular);
  Localize(content, "Key.PopupNotEnoughCoins.Content");
  popup->textContent = content;
  // The way to more coins: the store, above the plain OK.
  engine::Button* store = Vesk::DialogLook::AddButton(card, "ButtonStore", "", {0, -200});
  Localize(Vesk::DialogLook::ButtonLabel(store), "Key.PopupNotEnoughCoins.Store");
  popup->storeButton = store;
  engine::Button* ok = Vesk::DialogLook::AddButton(card, "ButtonOK", "", {0, -50});
  Localize(Vesk::DialogLook::ButtonLabel(ok), "Key.UI.Ok");
  popup->okButton = ok;
  return popup;
}

void NotEnoughCoinsPopup::HidePopup() {
  // A press that arrives once the popup is no longer showing must not bring up the video offer
  // again.
  if (!isShowing) return;
  // The offer is requested before this popup hides. Outside mode B, or without a popup manager, OK
  // simply closes.
  if (MyRemoteConfigGame::AskWatchVideoAdsWhenNotEnoughMoneyHint.IsModeB())
    if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(kAskViewAdsPopupId);
  Hide(false);
}

void NotEnoughCoinsPopup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { HidePopup(); });
  if (engine::Button* b = storeButton.Get())
    b->onClick.Connect(LifeWatch(), [this] {
      // The same guard as in HidePopup: a late press must not open the store a second time.
      if (!isShowing) return;
      Hide(false);
      OpenStore();
    });
}

void NotEnoughCoinsPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  // Without the remap the copy's references would still lead to the source popup's text and
  // buttons.
  textContent.Remap(map);
  okButton.Remap(map);
  storeButton.Remap(map);
}

}  // namespace Quillo
