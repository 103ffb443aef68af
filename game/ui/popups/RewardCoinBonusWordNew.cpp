/*
 * Pays out the coins earned by bonus words, either plainly or as a larger amount for a video.
 * OnShowing reads the counter and fixes both amounts, and the collect handlers use those stored
 * values. Both ways of collecting close with the reset action, while the close button sends no
 * action, so the opener isn't told to empty the counter. A help view shares the card with the main
 * view, and ShowHelp swaps them.
 */
#include "game/ui/popups/RewardCoinBonusWordNew.h"

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace {
namespace Look = EndLevelLook;
using engine::Color;
using engine::Object;

constexpr Color kRay{255, 214, 90, 110};

// Gold rays around the reward that turn slowly while there is something to collect.
Object* BuildLight(Object* parent) {
  Object* light = parent->CreateChild("Light");
  light->Transform().Place({0.5f, 0.5f}, {520, 520});
  for (int i = 0; i < 8; ++i) {
    engine::Image* ray = Look::AddRounded(light, "Ray", {0.5f, 0.5f}, {64, 520}, kRay, 32);
    // Each bar runs through the centre and shows at both ends, so eight bars turned from 0 to
    // 157.5 degrees give sixteen rays, 22.5 degrees apart.
    ray->Owner()->Transform().SetRotation(22.5f * float(i));
  }
  Look::AddRounded(light, "Glow", {0.5f, 0.5f}, {300, 300}, {255, 236, 160, 160}, 150);
  return light;
}

}  // namespace

RewardCoinBonusWordNew* RewardCoinBonusWordNew::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<RewardCoinBonusWordNew>();
  BuildLook(popup);
  return popup;
}

// Works on a popup whose component already exists and fills its references, so another payout
// dialog can reuse the look with its own component. The root is switched off last.
void RewardCoinBonusWordNew::BuildLook(RewardCoinBonusWordNew* popup) {
  Object* root = popup->Owner();
  WordPopupLook::Frame frame = WordPopupLook::BuildFrame(root, {900, 1180}, "Key.UI.BonusWords");
  popup->animContainer = frame.card;
  popup->buttonClose = frame.close;
  Object* card = frame.card;

  Object* main = card->CreateChild("MainGroup");
  main->Transform().Stretch();
  popup->mainGroup = main;
  Object* stage = main->CreateChild("Reward");
  stage->Transform().Place({0.5f, 0.33f}, {520, 520});
  popup->light = BuildLight(stage);
  Look::AddEmoji(stage, "Star", "\xE2\xAD\x90", {0.5f, 0.5f}, 230);  // star
  Look::AddText(main, "Content", "", 40, {0.5f, 0.13f}, {700, 60}, Look::kSoftInk, false)
      ->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.Tipp.No6";

  Object* amount = Look::AddRounded(main, "CoinPill", {0.5f, 0.575f}, {520, 110}, Look::kTrack, 55)->Owner();
  popup->coinMarker = Look::AddEmoji(amount, "CoinMarker", "\xF0\x9F\xAA\x99", {0.14f, 0.5f}, 84)->Owner();  // coin
  popup->textCoin = Look::AddText(amount, "TextCoin", "0", 60, {0.6f, 0.5f}, {360, 96}, Look::kInk);

  popup->buttonCollect = Look::AddButton(main, "ButtonCollect", "Key.UI.Claim", {0.5f, 0.765f}, {620, 130});
  popup->buttonCollectDouble =
      Look::AddButton(main, "ButtonCollectDouble", "Key.UI.Double", {0.5f, 0.905f}, {620, 130});
  WordPopupLook::AddVideoMark(popup->buttonCollectDouble.Get());

  // The help: what the jar is for, behind a "?" in the card's corner.
  Object* detail = card->CreateChild("DetailGroup");
  detail->Transform().Stretch();
  Look::AddText(detail, "Help", "", 46, {0.5f, 0.4f}, {760, 300}, Look::kInk, false)
      ->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.Tipp.No5";
  Look::AddText(detail, "Help2", "", 46, {0.5f, 0.6f}, {760, 200}, Look::kInk, false)
      ->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.Tipp.No6";
  detail->SetActive(false);
  popup->detailGroup = detail;
  // The help button sits on the card and not in the main group; otherwise it would vanish with
  // that group and the player couldn't switch back from the help.
  popup->buttonHelp = WordPopupLook::AddRoundButton(card, "ButtonHelp", "?", {0.f, 0.f}, {56, 118}, 84);
  root->SetActive(false);
}

void RewardCoinBonusWordNew::Awake() {
  // Guards against connecting twice, which would make one press of help toggle the view there and
  // back.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = buttonCollect.Get()) b->onClick.Connect(LifeWatch(), [this] { OnCollect(); });
  if (engine::Button* b = buttonCollectDouble.Get()) b->onClick.Connect(LifeWatch(), [this] { OnCollectDouble(); });
  if (engine::Button* b = buttonClose.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
  // The next view is worked out from whether the help group is active now, so no separate flag has
  // to be kept in step.
  if (engine::Button* b = buttonHelp.Get())
    b->onClick.Connect(LifeWatch(), [this] { ShowHelp(!(detailGroup && detailGroup->ActiveSelf())); });
}

void RewardCoinBonusWordNew::OnShowing(const Vesk::ValueList&) {
  // Seven words give 7 * 5 = 35 coins plainly, and for the video 70, or 140 in mode B, where the
  // factor is 4. The label shows the plain amount.
  countBonusWord = ExtraWords::CountExtra();
  coinReward = countBonusWord * coinPerBonusWord;
  coinRewardDouble = coinReward * (MyRemoteConfigGame::TestBonusFoundVer5.IsModeB() ? 4 : 2);
  if (textCoin) textCoin->SetText(std::to_string(coinReward));
  SetButtonsUsable(buttonCollect.Get(), buttonCollectDouble.Get());
  ShowHelp(false);
  if (Object* l = light.Get()) {
    const bool shown = countBonusWord > 0;
    l->SetActive(shown);
    // The endless turn from an earlier opening is stopped first, so reopening doesn't run two at
    // once; with nothing to collect the light is hidden and stays still.
    engine::Tweens::Kill(l);
    // One full turn takes 9 seconds. Linear easing keeps the speed even, and incremental looping
    // continues from the reached angle, so there is no jump between turns.
    if (shown)
      engine::Tweens::Rotate(l, l->Transform().Rotation() - 360.f, 9.f)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void RewardCoinBonusWordNew::SetButtonsUsable(engine::Button* collect, engine::Button* collectDouble) const {
  // With a count of zero both buttons are disabled, so an empty payout can't be collected.
  for (engine::Button* b : {collect, collectDouble})
    if (b) b->interactable = countBonusWord > 0;
}

std::vector<Object*> RewardCoinBonusWordNew::Markers() const {
  // Without a coin marker the coins start from the popup's own object, so the list holds five
  // entries either way.
  return std::vector<Object*>(5, coinMarker.Get() ? coinMarker.Get() : Owner());
}

void RewardCoinBonusWordNew::OnCollect() {
  if (!isShowing) return;
  // The amount is copied before Hide, since closing tells the opener to reset the counter and the
  // payment must match what was shown.
  const int coins = coinReward;
  Hide(false, {Vesk::Value(kResetAction)});
  MyAdsManager::Reward(coins, Markers());
}

void RewardCoinBonusWordNew::OnCollectDouble() {
  if (!isShowing) return;
  // The popup stays open while the video is requested, so its reset action isn't sent early. The
  // callback may run after the popup is gone, hence the weak reference.
  MyAdsManager::ShowAdsAndReward(coinRewardDouble, Markers(),
                                 [self = engine::Weak<RewardCoinBonusWordNew>(this, LifeWatch())] {
                                   RewardCoinBonusWordNew* popup = self.Get();
                                   // If the player closed the popup in the meantime, it isn't
                                   // hidden a second time.
                                   if (popup && popup->isShowing) popup->Hide(false, {Vesk::Value(kResetAction)});
                                 });
}

void RewardCoinBonusWordNew::ShowHelp(bool isShowDetail) {
  if (Object* m = mainGroup.Get()) m->SetActive(!isShowDetail);
  if (Object* d = detailGroup.Get()) d->SetActive(isShowDetail);
}

void RewardCoinBonusWordNew::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textCoin.Remap(map);
  buttonCollect.Remap(map);
  buttonCollectDouble.Remap(map);
  buttonClose.Remap(map);
  light.Remap(map);
  coinMarker.Remap(map);
  mainGroup.Remap(map);
  detailGroup.Remap(map);
  buttonHelp.Remap(map);
  // The copy's buttons still need their handlers, so its Awake must not be stopped by a flag
  // carried over from the source.
  wired_ = false;
}

}  // namespace Quillo
