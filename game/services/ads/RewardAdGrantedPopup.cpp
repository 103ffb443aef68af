/*
 * Shows how many coins a video brought and plays their flight into the coin display when the popup
 * closes. OnShowing stores the amount and both balances, and OnHiding uses the balances for the
 * animation, so the values must survive while the popup is open. Nothing here changes the balance.
 */
#include "game/services/ads/RewardAdGrantedPopup.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/ui/UiKit.h"

namespace Quillo {

RewardAdGrantedPopup* RewardAdGrantedPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {820, 760});
  auto* popup = root->AddComponent<RewardAdGrantedPopup>();
  popup->animContainer = card;
  Vesk::DialogLook::AddTitle(card, "Belohnung erhalten");
  engine::Object* reward = card->CreateChild("Reward");
  reward->Transform().Place({0.5f, 0.45f}, {460, 160});
  // The marker's object is kept, as it serves both as the coin picture and as the place the flight
  // starts from.
  popup->coinMarker = UiKit::AddEmoji(reward, "CoinMarker", "\xF0\x9F\xAA\x99", {0.2f, 0.5f}, {140, 140})->Owner();
  popup->coinsRewardedText = UiKit::AddText(reward, "CoinsRewardedText", "", 90, {0.64f, 0.5f}, {300, 150}, UiKit::kInk);
  popup->claimButton = Vesk::DialogLook::AddButton(card, "ButtonClaim", "OK", {0, -50});
  return popup;
}

void RewardAdGrantedPopup::Awake() {
  // The button only asks for closing; the flight belongs to OnHiding, so it is not tied to this
  // button.
  if (engine::Button* b = claimButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
}

void RewardAdGrantedPopup::OnCloned(const engine::CloneMap& map) {
  // The base remaps its own references, and those declared here follow; without them a clone would
  // write into the original's text.
  Popup::OnCloned(map);
  coinsRewardedText.Remap(map);
  coinMarker.Remap(map);
  claimButton.Remap(map);
}

void RewardAdGrantedPopup::OnShowing(const Vesk::ValueList& inData) {
  if (inData.size() < 3)
    engine::Log::Error("[RewardAdGrantedPopup] Needs [coins, balance before, balance after], got " +
                       std::to_string(inData.size()) + " values");
  // Missing values read as 0 after the error is logged, so the popup still opens.
  auto at = [&](size_t i) { return i < inData.size() ? inData[i].AsInt() : 0; };
  coinsRewarded = at(0);
  animateFromCoins = at(1);
  // Without the third value the end is set to the start: data [50, 100] gives 100 to 100, where a
  // plain 0 would make the display count down from 100 to 0.
  animateToCoins = inData.size() < 3 ? animateFromCoins : at(2);
  if (engine::Text* t = coinsRewardedText.Get()) t->SetText("x " + std::to_string(coinsRewarded));
  // OnHiding switches the marker off, so a popup shown a second time has to switch it on again.
  if (engine::Object* m = coinMarker.Get()) m->SetActive(true);
}

void RewardAdGrantedPopup::OnHiding() {
  Popup::OnHiding();
  engine::Object* marker = coinMarker.Get();
  // The list names the same marker five times, as this popup has a single starting place. The call
  // comes before the marker is hidden, while it is still in view.
  if (CoinController* coins = CoinController::Instance(); coins && marker)
    coins->AnimateCoins(animateFromCoins, animateToCoins, std::vector<engine::Object*>(5, marker));
  if (marker) marker->SetActive(false);
}

}  // namespace Quillo
