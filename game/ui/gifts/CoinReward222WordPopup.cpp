/*
 * Keeps the found-word count in the preferences and presents the gift: OnShowing fills in the
 * texts, OnCollect grants the hint and restarts the count. MaxWordToReward only feeds the text;
 * the class does not compare the count with it.
 */
#include "game/ui/gifts/CoinReward222WordPopup.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

int CoinReward222WordPopup::Count222Word() { return engine::Prefs::Current().GetInt(kKeyCount, 0); }

void CoinReward222WordPopup::SetCount222Word(int count) {
  if (!MyRemoteConfigGame::RewardWhenFound222Word.IsModeB()) return;
  engine::Prefs& prefs = engine::Prefs::Current();
  prefs.SetInt(kKeyCount, count);
  prefs.Flush();
}

CoinReward222WordPopup* CoinReward222WordPopup::Build(engine::Object* parent) {
  auto* popup = parent->CreateChild(kPopupId)->AddComponent<CoinReward222WordPopup>();
  BuildLook(popup, "Key.Popup222Word.Title");
  // Has to follow BuildLook, since coinPicture is used right away without a check. This gift has
  // no coin form, so the picture stays off.
  popup->coinPicture->SetActive(false);
  return popup;
}

void CoinReward222WordPopup::OnShowing(const Vesk::ValueList&) {
  if (engine::Text* t = textAmount.Get()) t->SetText("+" + std::to_string(hintReward));
  if (engine::Text* t = textContent.Get())
    t->SetText(LanguagesManager::Text("Key.Popup222Word.Content", {std::to_string(MaxWordToReward)}));
  if (engine::Text* t = textContent2.Get()) t->SetText(LanguagesManager::Text("Key.Popup222Word.Content2"));
}

void CoinReward222WordPopup::OnCollect() {
  if (!isShowing) return;
  Hide(false);
  if (GameController* gc = GameController::Instance()) gc->GiveRewardWhenReachLevel13(0, hintReward);
  // Restarts at 0 instead of subtracting 222, so surplus words are not carried over: a count of
  // 225 also becomes 0.
  SetCount222Word(0);
}

}  // namespace Quillo
