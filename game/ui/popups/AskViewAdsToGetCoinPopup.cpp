/*
 * Offers coins for watching a video and pays them out. Each opening writes the current reward into
 * the texts and hides the top bar, which comes back on hiding. A tap on the watch button either
 * uses up a free offer or starts a rewarded video, and both ways end in CloseAndGrant, which
 * closes the popup before it pays. The video answers later through a callback, so the popup may be
 * gone by then.
 */
#include "game/ui/popups/AskViewAdsToGetCoinPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/DialogLook.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/text/LanguagesManager.h"
#include "game/time/GameData.h"
#include "game/ui/UIController.h"
#include "game/ui/UiKit.h"

namespace Quillo {

// Every mode other than A pays 150. The amount is read again at payout, so the text and the
// payment both come from this one method.
int AskViewAdsToGetCoinPopup::coinReward() { return MyRemoteConfigGame::CoinRewardWhenWatchAds.IsModeA() ? 100 : 150; }
int AskViewAdsToGetCoinPopup::CountGetReward() { return engine::Prefs::Current().GetInt(kKeyCountGetReward, 0); }

void AskViewAdsToGetCoinPopup::SetCountGetReward(int count) {
  engine::Prefs::Current().SetInt(kKeyCountGetReward, count);
  // Flushed at once so that the new count does not wait for a later save.
  engine::Prefs::Current().Flush();
}

AskViewAdsToGetCoinPopup* AskViewAdsToGetCoinPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {860, 900});
  auto* popup = root->AddComponent<AskViewAdsToGetCoinPopup>();
  popup->animContainer = card;
  Vesk::DialogLook::AddTitle(card, "Gratis M\xC3\xBCnzen");
  UiKit::AddEmoji(card, "VideoIcon", "\xF0\x9F\x8E\xAC", {0.5f, 0.33f}, {200, 200});  // clapper board
  engine::Text* note = UiKit::AddText(card, "Note", "Sieh dir ein kurzes Video an und erhalte", 44,
                                      {0.5f, 0.52f}, {760, 70}, UiKit::kInk, engine::FontStyle::Regular);
  note->wrap = true;
  engine::Object* reward = card->CreateChild("Reward");
  reward->Transform().Place({0.5f, 0.64f}, {400, 110});
  popup->coinMarker = UiKit::AddEmoji(reward, "CoinMarker", "\xF0\x9F\xAA\x99", {0.2f, 0.5f}, {100, 100})->Owner();
  popup->textMessage = UiKit::AddText(reward, "TextMessage", "", 80, {0.62f, 0.5f}, {260, 110}, UiKit::kInk);
  // AddPillButton returns the button and hands its label back through this pointer.
  engine::Text* label = nullptr;
  popup->okButton = UiKit::AddPillButton(card, "ButtonWatch", {0.5f, 0.85f}, {560, 140}, &label);
  popup->textButton = label;

  engine::Object* close = card->CreateChild("ButtonClose");
  close->Transform().Place({0.93f, 0.06f}, {110, 110});
  engine::Image* closeImage = UiKit::AddRounded(close, "Back", {0.5f, 0.5f}, {110, 110}, UiKit::kTrack, 55);
  // The image is the touch surface of the close button added to the same object.
  closeImage->raycastTarget = true;
  popup->closeButton = close->AddComponent<engine::Button>();
  UiKit::AddText(close, "Cross", "\xC3\x97", 80, {0.5f, 0.46f}, {100, 100}, UiKit::kInk);
  return popup;
}

void AskViewAdsToGetCoinPopup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { OnOkClick(); });
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
}

void AskViewAdsToGetCoinPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textMessage.Remap(map);
  textButton.Remap(map);
  okButton.Remap(map);
  closeButton.Remap(map);
  coinMarker.Remap(map);
}

// The texts are rebuilt at each opening, so they follow the config. In mode A the message reads
// "+100", and so does the button unless mode B of the text setting puts a word there.
void AskViewAdsToGetCoinPopup::OnShowing(const Vesk::ValueList&) {
  const std::string coins = "+" + std::to_string(coinReward());
  std::string button = coins;
  if (MyRemoteConfigGame::ShowTextGetAtRewardAdsPopup.IsModeB()) {
    button = LanguagesManager::GET_TEXT();
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(button.begin(), button.end(), button.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  }
  if (engine::Text* t = textButton.Get()) t->SetText(button);
  if (engine::Text* t = textMessage.Get()) t->SetText(coins);
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(false);
}

void AskViewAdsToGetCoinPopup::OnHiding() {
  Popup::OnHiding();
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(true);
}

void AskViewAdsToGetCoinPopup::OnOkClick() {
  // Taps that arrive while the popup is not showing must not start a second payout.
  if (!isShowing) return;
  if (GameData::IsHaveFreeRewardAds()) {
    // A free offer is counted as used before the coins are paid, and no video is shown.
    GameData::SetCountFreeRewardAds(GameData::CountFreeRewardAds() + 1);
    CloseAndGrant();
    return;
  }
  // Without a video ready the popup stays open and nothing is paid.
  if (!MyAdsManager::IsRewardVideoAvailable(true)) return;
  // The watch is tested before `this` is touched, because the popup can be destroyed while the
  // video runs.
  MyAdsManager::ShowRewardedVideo([watch = LifeWatch(), this] {
    if (!watch.expired()) CloseAndGrant();
  }, nullptr);
}

void AskViewAdsToGetCoinPopup::CloseAndGrant() {
  Hide(false);
  engine::Object* marker = coinMarker.Get();
  // Five entries of the same marker stand for five coins leaving from one spot. Without a marker
  // the list is emptied, so the reward is still paid but no null start points are passed on.
  std::vector<engine::Object*> markers(5, marker);
  if (!marker) markers.clear();
  MyAdsManager::Reward(coinReward(), markers);
}

}  // namespace Quillo
