/*
 * Presents one gift in two forms, chosen by IsHintForm: OnShowing sets texts and pictures to
 * match, and OnCollect grants through the game controller. The stored flag is only read and
 * written by its two accessors; neither showing nor collecting sets it.
 */
#include "game/ui/gifts/CoinRewardSpecialPopup.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

// A missing key reads as 0, so a fresh installation counts as not yet offered.
bool CoinRewardSpecialPopup::IsShowed() { return engine::Prefs::Current().GetInt(kKeyShown, 0) == 1; }

void CoinRewardSpecialPopup::SetShowed(bool shown) {
  engine::Prefs& prefs = engine::Prefs::Current();
  prefs.SetInt(kKeyShown, shown ? 1 : 0);
  prefs.Flush();
}

bool CoinRewardSpecialPopup::IsHintForm() { return MyRemoteConfigGame::RewardCoinAtLevel13V2.IsModeB(); }

CoinRewardSpecialPopup* CoinRewardSpecialPopup::Build(engine::Object* parent) {
  auto* popup = parent->CreateChild(kPopupId)->AddComponent<CoinRewardSpecialPopup>();
  BuildLook(popup, "Key.PopupGiveReward.Title");
  return popup;
}

void CoinRewardSpecialPopup::OnShowing(const Vesk::ValueList&) {
  const bool hints = IsHintForm();
  if (engine::Text* t = textAmount.Get()) t->SetText("+" + std::to_string(hints ? hintReward : coinReward));
  if (engine::Text* t = textContent.Get())
    t->SetText(hints ? LanguagesManager::TEXT_POPUP_GIVE_REWARD_CONTENT_V2()
                     : LanguagesManager::Text("Key.PopupGiveReward.Content1", {std::to_string(coinReward)}));
  if (engine::Text* t = textContent2.Get())
    t->SetText(hints ? LanguagesManager::TEXT_POPUP_GIVE_REWARD_CONTENT2_V2()
                     : LanguagesManager::TEXT_POPUP_GIVE_REWARD_CONTENT2());
  // Both pictures are set on each showing, so a popup that is reused follows a changed config
  // mode.
  if (engine::Object* o = hintPicture.Get()) o->SetActive(hints);
  if (engine::Object* o = coinPicture.Get()) o->SetActive(!hints);
}

void CoinRewardSpecialPopup::OnCollect() {
  if (!isShowing) return;
  Hide(false);
  GameController* gc = GameController::Instance();
  if (!gc) return;
  if (IsHintForm()) {
    gc->GiveRewardWhenReachLevel13(0, hintReward);
    return;
  }
  // The balance is taken before the grant because the counter animation needs both ends: from 700
  // coins it runs from 700 to 1200.
  const int before = gc->Coins();
  gc->GiveRewardWhenReachLevel13(coinReward, 0);
  // The vector repeats one object kFlyingCoins times, so all eight coins start from the same spot:
  // the coin marker, or the popup itself when no marker is set.
  if (CoinController* coins = CoinController::Instance())
    coins->AnimateCoins(before, gc->Coins(),
                        std::vector<engine::Object*>(kFlyingCoins, coinMarker.Get() ? coinMarker.Get() : Owner()));
}

}  // namespace Quillo
