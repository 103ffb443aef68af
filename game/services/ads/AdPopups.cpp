/*
 * Builds the notice shown when no video is ready and registers it, together with two popups that
 * build themselves, under the ids by which the popup manager knows them. All three are created
 * under the same parent when RegisterAdPopups runs, not when first opened.
 */
#include "game/services/ads/AdPopups.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PopupManager.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/ads/RewardAdGrantedPopup.h"
#include "game/ui/popups/AskViewAdsToGetCoinPopup.h"

namespace Quillo {
namespace {

// "LoadAdsError": no video is ready; OK closes it.
Vesk::Popup* BuildLoadAdsError(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(MyAdsManager::kPopupLoadAdsError);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {820, 600});
  auto* popup = root->AddComponent<Vesk::Popup>();
  popup->animContainer = card;
  // The escapes are the UTF-8 bytes of ü. A hex escape runs on through every hex digit, so the
  // literal relies on the g that follows to end it.
  Vesk::DialogLook::AddTitle(card, "Kein Video verf\xC3\xBCgbar");
  Vesk::DialogLook::AddBody(card, "Gerade ist kein Video bereit. Bitte versuche es gleich noch einmal.");
  engine::Button* ok = Vesk::DialogLook::AddButton(card, "ButtonOK", "OK", {0, -50});
  // Tied to the life of `root`, which carries the popup that the lambda holds as a plain pointer.
  ok->onClick.Connect(root->LifeWatch(), [popup] { popup->Hide(false); });
  return popup;
}

}  // namespace

void RegisterAdPopups(Vesk::PopupManager& manager, engine::Object* parent) {
  manager.Register(MyAdsManager::kPopupLoadAdsError, BuildLoadAdsError(parent));
  manager.Register(RewardAdGrantedPopup::kPopupId, RewardAdGrantedPopup::Build(parent));
  manager.Register(AskViewAdsToGetCoinPopup::kPopupId, AskViewAdsToGetCoinPopup::Build(parent));
}

}  // namespace Quillo
